/*
 * Plays out six monsters, named here by passcode, and the effects that surround their return to
 * the hand when a turn ends. Each test builds its own Board, places cards straight into their
 * zones, and drives the game through calls that run nothing to the end until Resolve. Answers such
 * as Trigger, Choose or Decline are chained before that call, in the order in which the game asks
 * for them. The results are then read from the cards and from Duel, which reflect the current
 * board.
 */
#include "board.h"

namespace {

constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
// No passcode, so it counts as a Spirit for searches and conditions but brings no effect of its
// own.
constexpr Plain kSpirit = {.type = TYPE_EFFECT | TYPE_SPIRIT};
constexpr Plain kContinuousSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};
// Lets an effect bring out the Ritual Monster without its ritual, while its trigger still sees a
// Ritual Summon.
constexpr SummonOptions kRitual = {.type = SUMMON_TYPE_RITUAL, .ignore_revive_limit = true};

// Counts my side only, by code; the tokens' other data is checked in a test of its own.
int Tokens() {
  return Duel::GetMatchingGroupCount(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(TOKEN_SHINOBIRD); }));
}

// SpecialSummon returns how many monsters arrived, so 0 is a refusal. The field is empty, which
// rules out a lack of room as the reason.
TEST(Spirits, NoneCanBeSpecialSummonedByAnEffect) {
  for (Passcode code : {16889337, 20073910, 2134346, 2356994, 24701235, 25415052}) {
    Board board;
    Card spirit = board.Place(me, LOCATION_GRAVE, code);
    board.Do(me, [=](const Call&) { EXPECT_EQ(Duel::SpecialSummon(spirit, me), 0) << code; })
        .Resolve();
  }
}

TEST(Spirits, ReturnAfterANormalSummonOrAFlip) {
  for (Passcode code : {16889337, 2134346, 2356994, 24701235}) {
    for (bool flipped : {false, true}) {
      Board board;
      // This copy was put on the field directly, neither summoned nor flipped this turn, so it has
      // to stay when the other one returns.
      Card resident = board.Place(me, LOCATION_MZONE, code);
      Card spirit = flipped ? board.Place(me, LOCATION_MZONE, code, kSet)
                            : board.Place(me, LOCATION_HAND, code);
      (flipped ? board.Reposition(spirit) : board.Summon(spirit)).Resolve();
      board.EndTurn().Resolve();
      EXPECT_TRUE(spirit.IsLocation(LOCATION_HAND)) << code;
      EXPECT_TRUE(resident.IsOnField()) << code;
    }
  }
}

TEST(Spirits, OneThatMayStayCanStillReturn) {
  for (Passcode code : {16889337, 20073910, 2134346, 2356994, 24701235}) {
    Board board;
    Card spirit = board.Place(me, LOCATION_MZONE, code, kSet);
    board.Reposition(spirit).Resolve();
    // Makes the return optional instead of forced. It is applied before the turn ends, because
    // that is when the return is offered; Trigger then accepts it.
    board.Affect(spirit, EFFECT_SPIRIT_MAYNOT_RETURN);
    board.EndTurn().Trigger(spirit).Resolve();
    EXPECT_TRUE(spirit.IsLocation(LOCATION_HAND)) << code;
  }
}

TEST(Spirits, SearchesAnotherSpiritOnEitherEvent) {
  Board board;
  Card summoned = board.Place(me, LOCATION_HAND, 16889337);
  Card flipped = board.Place(me, LOCATION_MZONE, 16889337, kSet);
  // A copy of the searcher itself is in the Deck too, but it must not be found: the hand ends up
  // holding exactly the two wanted cards.
  board.Place(me, LOCATION_DECK, 16889337);
  Group wanted = board.Fill(me, LOCATION_DECK, 2, kSpirit);
  board.Summon(summoned).Trigger(summoned).Choose(wanted[0]).Resolve();
  // No Choose here: the first search took wanted[0], which leaves wanted[1] as the one card that
  // fits.
  board.Reposition(flipped).Trigger(flipped).Resolve();
  EXPECT_TRUE(Duel::GetFieldGroup(me, LOCATION_HAND).Equal(wanted));
  Card declined = board.Place(me, LOCATION_MZONE, 16889337, kSet);
  // Puts a findable Spirit back in the Deck, so that the effect is offered and can really be
  // declined.
  board.Place(me, LOCATION_DECK, kSpirit);
  board.Reposition(declined).Decline(declined).Resolve();
  EXPECT_TRUE(Duel::GetFieldGroup(me, LOCATION_HAND).Equal(wanted));
}

TEST(Spirits, AttacksEachMonsterOnce) {
  Board board;
  Card spirit = board.Place(me, LOCATION_MZONE, 2134346);
  // Three enemies allow three attacks in one turn, each on a different monster; after the third,
  // none is left.
  for (Card enemy : board.Fill(opponent, LOCATION_MZONE, 3)) board.Attack(spirit, enemy).Resolve();
  EXPECT_FALSE(board.CanAttack(spirit));
}

TEST(Spirits, BattleDamageCostsTheOpponentTheirNextBattlePhase) {
  for (Player turn_player : {me, opponent}) {
    Board board({.turn_player = turn_player});
    Card spirit = board.Place(me, LOCATION_MZONE, 2356994);
    Group enemies = board.Fill(opponent, LOCATION_MZONE, 2);
    if (turn_player == opponent) {
      board.Attack(enemies[0], spirit).Resolve();
      // Damage dealt during the opponent's own Battle Phase does not cut that phase short: their
      // second monster may still attack. The turn that follows is mine and is not affected either.
      EXPECT_TRUE(board.CanAttack(enemies[1]));
      board.EndTurn().Resolve();
      EXPECT_TRUE(board.CanEnterBattlePhase());
    } else {
      board.Attack(spirit, enemies[0]).Resolve();
    }
    // Both paths arrive here with my turn about to end. The next three turns are the opponent's,
    // mine and the opponent's again, so false, true, true means that the penalty hits one Battle
    // Phase and then expires.
    for (bool can_battle : {false, true, true}) {
      board.EndTurn().Resolve();
      EXPECT_EQ(board.CanEnterBattlePhase(), can_battle);
    }
  }
}

TEST(Spirits, OneExtraSummonATurnForASpirit) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, 24701235);
  Card second = board.Place(me, LOCATION_HAND, 24701235);
  Card third = board.Place(me, LOCATION_HAND, kSpirit);
  board.Summon(first).Resolve();
  // The ordinary Normal Summon is spent, and the extra one is for Spirits, so a plain monster is
  // refused.
  EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND)));
  board.Summon(second).Resolve();
  // Two copies are now on the field, yet the extra summons do not add up: a third summon is
  // refused even for a Spirit.
  EXPECT_FALSE(board.CanSummon(third));
}

TEST(Spirits, TheDrawNeedsASpiritFromStartToEnd) {
  struct Case {
    Position position;
    bool leaves;
    int drawn;
  };
  // The first row keeps a face-up Spirit throughout and draws 1. In the second it is destroyed
  // between activation and resolution, and in the third it is face-down from the start; both draw
  // 0.
  for (auto [position, leaves, drawn] : {Case{POS_FACEUP_ATTACK, false, 1},
                                         {POS_FACEUP_ATTACK, true, 0},
                                         {POS_FACEDOWN_DEFENSE, false, 0}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 24701235);
    Card other = board.Place(me, LOCATION_MZONE, kSpirit, {.position = position});
    Play play = board.Attack(monster, board.Place(opponent, LOCATION_MZONE, {.attack = 3000}));
    (leaves ? play.Meanwhile([=] { Duel::Destroy(other, REASON_EFFECT); }) : play).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), drawn);
  }
}

TEST(Spirits, TargetedWhileSetItDrawsAndBanishesEverythingElse) {
  Board board({.turn_player = opponent});
  Card spirit = board.Place(me, LOCATION_MZONE, 20073910, kSet);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card aimer = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // The empty operation replaces the destruction but keeps the targeting. Both monsters therefore
  // survive being aimed at, and whatever is banished later is the Spirit's doing.
  Ignition(aimer, LOCATION_MZONE)
      .Does(action::DestroyTarget(Theirs(LOCATION_MZONE)))
      .SetOperation([] {})
      .Register();
  // Aiming at another monster gives the set Spirit no chance to respond; it answers only when it
  // is the target itself.
  board.Activate(aimer).Choose(mine).NeverOffering(spirit).Resolve();
  board.Activate(aimer).Choose(spirit).Respond(spirit).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  EXPECT_TRUE(spirit.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(mine.IsLocation(LOCATION_REMOVED) && aimer.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  EXPECT_TRUE(spirit.IsLocation(LOCATION_HAND));
  // It is my turn by now and two monsters are there to Tribute, so the refusal comes from the
  // card's own rule, not from a missing cost.
  board.Fill(me, LOCATION_MZONE, 2);
  EXPECT_FALSE(board.CanSummon(spirit) || board.CanSet(spirit));
}

TEST(Spirits, TheRitualShufflesCardsAwayAndMaySummonASpirit) {
  for (bool to_extra_deck : {false, true}) {
    Board board;
    Card ritual = board.Place(me, LOCATION_HAND, 25415052);
    Card spirit = board.Place(me, LOCATION_DECK, 2134346);
    Card spell = board.Place(opponent, LOCATION_SZONE, kContinuousSpell);
    // A Fusion Monster sent to the Deck goes to the Extra Deck instead. Returned alone, it puts
    // nothing into the Main Deck, and the summon is not offered; with the Spell beside it, the
    // summon is.
    Card fusion = board.Place(opponent, LOCATION_PZONE, {.type = TYPE_FUSION | TYPE_PENDULUM});
    Play play = board.SummonByEffect(ritual, kRitual).Trigger(ritual);
    (to_extra_deck ? play.Choose(fusion) : play.Choose({spell, fusion}).Yes()).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
    EXPECT_EQ(spell.IsLocation(LOCATION_DECK), !to_extra_deck);
    EXPECT_EQ(spirit.IsOnField(), !to_extra_deck);
  }
}

TEST(Spirits, TheRitualsTokensHaveTheirOwnData) {
  Board board;
  Card ritual = board.Place(me, LOCATION_HAND, 25415052);
  board.SummonByEffect(ritual, kRitual).Resolve();
  // The target function picks what may not be summoned, so this lock lets through only a token
  // with exactly these values. It has to come after the Ritual Monster's own summon, which it
  // would forbid as well.
  board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget([](Effect, Card c) {
    return !(c.IsCode(TOKEN_SHINOBIRD) && c.IsRace(RACE_WINGEDBEAST) &&
             c.IsAttribute(ATTRIBUTE_WIND) && c.IsLevel(4) && c.GetAttack() == 1500 &&
             c.GetDefense() == 1500);
  });
  board.EndTurn().Resolve();
  EXPECT_EQ(Tokens(), 2);
}

TEST(Spirits, TheRitualThatLeftBeforeItsReturnBringsNoTokens) {
  Board board;
  Card ritual = board.Place(me, LOCATION_HAND, 25415052);
  board.SummonByEffect(ritual, kRitual).Resolve();
  // Meanwhile acts once the return has triggered but before it resolves. The tokens depend on the
  // monster really reaching the hand, so none appear.
  board.EndTurn().Meanwhile([&] { Duel::Destroy(ritual, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Tokens(), 0);
}

TEST(Spirits, TheRitualsReturnBringsTwoTokensOrNone) {
  struct Case {
    int others;
    bool one_at_a_time;
    int tokens;
  };
  // With 3 others the Ritual Monster is the fourth of five; its return leaves 2 free zones, enough
  // for both tokens. With 4 others only 1 zone becomes free, and a single token is not summoned.
  // In the last row there is room, but two monsters may not arrive at once.
  for (auto [others, one_at_a_time, tokens] : {Case{3, false, 2}, {4, false, 0}, {0, true, 0}}) {
    for (bool optional : {false, true}) {
      Board board;
      Card ritual = board.Place(me, LOCATION_HAND, 25415052);
      board.Fill(me, LOCATION_MZONE, others);
      board.SummonByEffect(ritual, kRitual).Resolve();
      if (one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
      if (optional) board.Affect(ritual, EFFECT_SPIRIT_MAYNOT_RETURN);
      Play play = board.EndTurn();
      (!optional ? play : tokens ? play.Trigger(ritual) : play.NeverOffering(ritual)).Resolve();
      // A forced return happens even when no tokens can follow. An optional one is offered only if
      // both can come, so otherwise the monster stays on the field.
      EXPECT_EQ(ritual.IsLocation(LOCATION_HAND), !optional || tokens);
      EXPECT_EQ(Tokens(), tokens);
    }
  }
}

}  // namespace
