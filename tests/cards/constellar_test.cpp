/*
 * Plays the Constellar monsters through short duels and checks where the cards end up. A test
 * builds a Board, sets up the zones with calls such as Place, Attach and Fill, then starts a play
 * and chains the prompts it expects onto it before Resolve. Results are read from the Card handles
 * and from Duel. Tests that loop over cases build the Board inside the loop, so a spent Normal
 * Summon or once-per-turn use cannot reach the next case.
 */
#include "board.h"

namespace {

constexpr Passcode kSearcher = 14759024, kCaller = 15871676, kGuardCaller = 16906241;
constexpr Passcode kSummoner = 17129783, kStriker = 2091298, kShield = 26329679;

// Attack is left at the default of Plain, and the Striker tests count on that: such a monster
// reads 1000 normally and 2000 once raised.
Plain Constellar(int level = 4) {
  return {.type = TYPE_EFFECT,
          .setcodes = {SET_CONSTELLAR},
          .attribute = ATTRIBUTE_LIGHT,
          .level = level};
}

// ---- Main Deck monsters

TEST(Constellar, TheSearcherSearchesOnEachSummonWithoutALimit) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card first = board.Place(me, LOCATION_DECK, Constellar());
  Card second = board.Place(me, LOCATION_DECK, Constellar());
  // Two decoys, a Spell with the right setcode and a monster without it. Neither may appear among
  // the cards offered below.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_CONSTELLAR}});
  board.Place(me, LOCATION_DECK, {});
  board.Summon(searcher).Trigger(searcher).Offering({first, second}).Choose({first}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(first, opponent));
  // Back in the hand, the searcher can be summoned again in the same turn, this time by an effect.
  // Its second trigger shows that there is no limit per turn, and with one match left in the Deck
  // no choice is scripted.
  Duel::SendtoHand(searcher, REASON_EFFECT);
  board.SummonByEffect(searcher).Trigger(searcher).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
}

TEST(Constellar, TheSearchMayBeDeclined) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card wanted = board.Place(me, LOCATION_DECK, Constellar());
  board.Summon(searcher).Decline(searcher).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
}

TEST(Constellar, TheCallerSummonsOnlyALevel3ConstellarFromTheHand) {
  struct Case {
    Plain in_hand;
    bool offered;
  };
  // Each refused row fails one condition: the second has the setcode but the wrong Level, the
  // third has Level 3 but no setcode.
  for (auto [in_hand, offered] :
       {Case{Constellar(3), true}, {Constellar(4), false}, {{.level = 3}, false}}) {
    Board board;
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    Card other = board.Place(me, LOCATION_HAND, in_hand);
    if (offered) {
      // The position is a choice of the player here, unlike with the guard caller, where none is
      // scripted.
      board.Summon(caller).Trigger(caller).InPosition(POS_FACEUP_DEFENSE).Resolve();
      EXPECT_TRUE(other.IsPosition(POS_FACEUP_DEFENSE));
    } else {
      board.Summon(caller).Resolve();
      EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
    }
  }
}

TEST(Constellar, TheCallersAnswerOnlyANormalSummon) {
  for (Passcode code : {kCaller, kGuardCaller}) {
    Board board;
    Card caller = board.Place(me, LOCATION_HAND, code);
    // Level 3 suits both callers, so if the card stays in the hand, the cause is the way the
    // caller was summoned.
    Card other = board.Place(me, LOCATION_HAND, Constellar(3));
    board.SummonByEffect(caller).Resolve();
    EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  }
}

TEST(Constellar, TheGuardCallerSummonsAnyLevelInDefensePosition) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kGuardCaller);
  Card plain = board.Place(me, LOCATION_HAND, {.level = 4});
  // Level 7 shows that the Level does not matter, while the Level 4 monster above lacks the
  // setcode and must not be offered.
  Card high = board.Place(me, LOCATION_HAND, Constellar(7));
  board.Summon(caller).Trigger(caller).Offering({high}).Resolve();
  EXPECT_TRUE(high.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(plain.IsLocation(LOCATION_HAND));
}

TEST(Constellar, TheGuardCallerNeedsAFreeZone) {
  Board board;
  board.Fill(me, LOCATION_MZONE, 4);
  Card caller = board.Place(me, LOCATION_HAND, kGuardCaller);
  board.Place(me, LOCATION_HAND, Constellar());
  board.Summon(caller).Resolve();  // it takes the last zone: nothing is offered
  // The caller has left the hand, so the one card counted is the Constellar that found no zone.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

TEST(Constellar, TheSummonerGrantsOneMoreNormalSummonOfAConstellarOnly) {
  Board board;
  board.Place(me, LOCATION_MZONE, kSummoner);
  Card plain = board.Place(me, LOCATION_HAND, {});
  Card first = board.Place(me, LOCATION_HAND, Constellar());
  Card second = board.Place(me, LOCATION_HAND, Constellar());
  // With the grant there are two ways to summon, hence the option. Taking the usual one first
  // keeps the grant for the second Constellar, which then needs no option because a single way is
  // left.
  board.Summon(first).Option(0).Resolve();  // the usual Normal Summon
  EXPECT_FALSE(board.CanSummon(plain));
  board.Summon(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanSummon(plain));
}

TEST(Constellar, TheSummonersGrantIsOnlyItsControllers) {
  Board board;
  board.Place(opponent, LOCATION_MZONE, kSummoner);
  // No option is scripted: the usual Normal Summon is the only way. Once it is used, a grant that
  // reached the wrong player would let the next Constellar be summoned.
  board.Summon(board.Place(me, LOCATION_HAND, Constellar())).Resolve();
  EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, Constellar())));
}

// ---- Xyz Monsters

TEST(Constellar, TheStrikerRaisesItsAttackerInTheDamageStep) {
  Board board;
  Card striker = board.Place(me, LOCATION_MZONE, kStriker);
  // With two materials the cost asks which one to detach, and one must remain at the end.
  Card material = board.Attach(striker);
  board.Attach(striker);
  Card mine = board.Place(me, LOCATION_MZONE, Constellar());
  // 1800 lies between the normal 1000 and the raised 2000, so the attacker wins only if the raise
  // applies before damage is calculated.
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  board.Attack(mine, theirs)
      .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, striker)
      .Choose({material})
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(mine.GetAttack(), 2000);
  EXPECT_EQ(striker.GetOverlayCount(), 1);
  // The raise lasts for the turn: 2000 falls back to 1000.
  board.EndTurn().Resolve();
  EXPECT_EQ(mine.GetAttack(), 1000);
}

TEST(Constellar, TheStrikerRaisesTheMonsterTheOpponentAttacks) {
  Board board({.turn_player = opponent});
  Card striker = board.Place(me, LOCATION_MZONE, kStriker);
  // A single material leaves nothing to choose, so the response below has no Choose step.
  board.Attach(striker);
  Card mine = board.Place(me, LOCATION_MZONE, Constellar());
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  board.Attack(theirs, mine)
      .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, striker)
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(mine.GetAttack(), 2000);
}

TEST(Constellar, TheStrikerLooksOnlyAtItsControllersBattlingMonster) {
  for (Player turn : {me, opponent}) {
    Board board({.turn_player = turn});
    Card striker = board.Place(me, LOCATION_MZONE, kStriker);
    board.Attach(striker);
    // The sides are swapped on purpose: my monster has no setcode and the Constellar belongs to
    // the opponent. Whoever attacks, the Striker must stay silent.
    Card mine = board.Place(me, LOCATION_MZONE, {});
    Card theirs = board.Place(opponent, LOCATION_MZONE, Constellar());
    Play play = turn == me ? board.Attack(mine, theirs) : board.Attack(theirs, mine);
    play.NeverOffering(striker).Resolve();
  }
}

TEST(Constellar, TheStrikerIsOncePerTurnAndGivesNothingToAMonsterThatLeftTheBattle) {
  Board board;
  Card striker = board.Place(me, LOCATION_MZONE, kStriker);
  Card material = board.Attach(striker);
  // The second material outlives the first use, so the refusal in the later battle comes from the
  // limit per turn and not from an unpayable cost.
  board.Attach(striker);
  Card mine = board.Place(me, LOCATION_MZONE, Constellar());
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(mine, theirs)
      .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, striker)
      .Choose({material})
      .Meanwhile([&] { Duel::ChangePosition(mine, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The cost stays paid although the monster was turned face-down before the effect resolved: two
  // materials less one. Equal base and current attack then show that no raise was applied.
  EXPECT_EQ(striker.GetOverlayCount(), 1);
  EXPECT_EQ(mine.GetBaseAttack(), mine.GetAttack());
  Card other = board.Place(me, LOCATION_MZONE, Constellar());
  board.Attack(other, board.Place(opponent, LOCATION_MZONE, {.attack = 500}))
      .NeverOffering(striker)
      .Resolve();
}

TEST(Constellar, TheShieldKeepsSpellsAndTrapsOffConstellarsForTheTurn) {
  Board board;
  Card shield = board.Place(me, LOCATION_MZONE, kShield);
  board.Attach(shield);
  Card mine = board.Place(me, LOCATION_MZONE, Constellar());
  Card plain = board.Place(me, LOCATION_MZONE, {});
  board.Activate(shield).Resolve();
  EXPECT_EQ(shield.GetOverlayCount(), 0);
  // Summoned after the effect has resolved, this Constellar is not covered: the protection goes to
  // the monsters on the field at that moment.
  Card later = board.Place(me, LOCATION_HAND, Constellar());
  board.Summon(later).Resolve();
  Group all = Group().AddCard(mine).AddCard(plain).AddCard(shield).AddCard(later);
  // The destruction runs as my own Trap, so the protection also holds against cards of the player
  // who uses the Shield. It covers the Shield itself too.
  board
      .Do(
          me, [all](const Call&) { Duel::Destroy(all, REASON_EFFECT); }, TYPE_TRAP)
      .Resolve();
  EXPECT_TRUE(mine.IsOnField() && shield.IsOnField());
  EXPECT_FALSE(plain.IsOnField() || later.IsOnField());
  // The only material is gone, which is enough to refuse a second use. The next test keeps a spare
  // one to show the limit per turn by itself.
  EXPECT_FALSE(board.CanActivate(shield));
}

TEST(Constellar, TheShieldDoesNotKeepOffMonsterEffectsAndEndsWithTheTurn) {
  Board board;
  Card shield = board.Place(me, LOCATION_MZONE, kShield);
  Card material = board.Attach(shield);
  board.Attach(shield);
  Card mine = board.Place(me, LOCATION_MZONE, Constellar());
  board.Activate(shield).Choose({material}).Resolve();
  EXPECT_FALSE(board.CanActivate(shield)) << "once per turn";
  // The same kind of destruction as in the test before, but coming from a monster effect, which
  // the protection lets through.
  board
      .Do(
          opponent, [mine](const Call&) { Duel::Destroy(mine, REASON_EFFECT); },
          TYPE_MONSTER | TYPE_EFFECT)
      .Resolve();
  EXPECT_FALSE(mine.IsOnField());
  board.EndTurn().Resolve();
  board.Destroy(opponent, shield).Resolve();
  EXPECT_FALSE(shield.IsOnField());
}

TEST(Constellar, TheXyzMonstersTakeTheirMaterials) {
  struct Case {
    Passcode xyz;
    Plain material;
    bool summoned;
  };
  // The Striker needs the setcode and refuses Level 3, while the Shield accepts LIGHT monsters
  // without the setcode and refuses DARK ones.
  for (auto [xyz, material, summoned] : {Case{kStriker, Constellar(), true},
                                         {kStriker, {.attribute = ATTRIBUTE_LIGHT}, false},
                                         {kStriker, Constellar(3), false},
                                         {kShield, {.attribute = ATTRIBUTE_LIGHT}, true},
                                         {kShield, {.attribute = ATTRIBUTE_DARK}, false}}) {
    Board board;
    Card card = board.Place(me, LOCATION_EXTRA, xyz);
    // Two equal monsters make up the whole supply of materials, so the row alone decides the
    // answer.
    board.Fill(me, LOCATION_MZONE, 2, material);
    EXPECT_EQ(board.CanSpecialSummon(card), summoned) << xyz;
  }
}

}  // namespace

// What the summoners bring from the Deck or hand is declared for no player, whoever uses them:
// here their user is the opponent.
TEST(Constellar, WhatTheSummonersBringIsDeclaredForNoPlayer) {
  struct Case {
    Passcode code;
    Location from;
    Category category;
  };
  for (auto [code, from, category] : {Case{kSearcher, LOCATION_DECK, CATEGORY_TOHAND},
                                      {kCaller, LOCATION_HAND, CATEGORY_SPECIAL_SUMMON},
                                      {kGuardCaller, LOCATION_HAND, CATEGORY_SPECIAL_SUMMON}}) {
    // Names the passcode in a failure, also when the check fails inside the helper called by
    // Inspect.
    SCOPED_TRACE(code);
    Board board({.turn_player = opponent});
    Card summoner = board.Place(opponent, LOCATION_HAND, code);
    // A Level 3 Constellar is a legal find for all three cards, so one setup serves each row.
    board.Place(opponent, from, Constellar(3));
    // Inspect comes between the trigger and the choice, so it reads what was declared before any
    // card has been picked.
    board.Summon(summoner)
        .Trigger(summoner)
        .Inspect([category, from] { ExpectDeclaredFrom(0, category, 1, PLAYER_0, from); })
        .ChooseAny(1)
        .Resolve();
  }
}
