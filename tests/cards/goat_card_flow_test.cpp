/*
 * Plays Goat-mode cards on small boards and checks where the cards, Levels and life points end up.
 * A test creates a Board, places cards on it, scripts a play by chaining calls such as Choose, By
 * and Meanwhile, and reads the result after Resolve. Several tests set up a further Board for the
 * opposite or the boundary case. Duel queries, and Count with them, name no board, so they are
 * read straight after work on the board they are meant for.
 */
#include "board.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT};
constexpr Passcode kTributeDig = 504700071;
constexpr Passcode kLevelDig = 504700096;
constexpr Passcode kTokens = 504700123;
constexpr Passcode kToLifePoints = 504700180;
constexpr Passcode kLowerLevels = 504700039;
constexpr Passcode kDragonDraw = 504700049;

// LOCATION_NONE for the other side leaves the opponent's cards out of the number.
int Count(Player player, Location places) {
  return Duel::GetFieldGroupCount(player, places, LOCATION_NONE);
}

// The Trap is Set, the Spell in the hand.
Card PlaceDig(Board& board, Passcode code) {
  return board.Place(me, code == kLevelDig ? LOCATION_SZONE : LOCATION_HAND, code);
}

// Activates the digging card; the Tribute, when it needs one, is the first of the player's
// monsters.
Play Dig(Board& board, Card card) {
  if (card.GetCode() == kTributeDig) {
    // The Play is handed over unfinished: the caller may still add steps such as Meanwhile and has
    // to call Resolve itself.
    return std::move(
        board.Activate(card).Choose(Duel::GetFieldGroup(me, LOCATION_MZONE).GetFirst()));
  }
  // The opponent declares Level 1, while the monsters these tests put in the Deck are Level 3 or
  // 4, so the guess misses and the monster is summoned. A matching Level would send it to the
  // Graveyard instead.
  return std::move(board.Activate(card).By(opponent).Announce(1).By(me));
}

TEST(GoatCardFlow, TheDigSummonsTheFirstSummonableMonsterAndSendsWhatLayAbove) {
  for (Passcode code : {kTributeDig, kLevelDig}) {
    Board board(kGoat);
    Card card = PlaceDig(board, code);
    board.Place(me, LOCATION_MZONE);
    // Cards placed later lie higher in the Deck. From the top the dig meets the Spell, the Ritual
    // Monster and the Level 3 monster, and must stop before this one.
    Card lower = board.Place(me, LOCATION_DECK, {.level = 4});
    Card found = board.Place(me, LOCATION_DECK, {.level = 3});
    // A monster too, but not one the dig can summon, so it is passed over and sent like the Spell
    // above it.
    Card ritual = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_RITUAL, .level = 3});
    Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
    // The marker lies on the opponent, so the digging player's summon must still go through.
    board.Affect(opponent, CARD_EHERO_BLAZEMAN);
    Dig(board, card).Resolve();
    EXPECT_TRUE(found.IsLocation(LOCATION_MZONE) && found.IsControler(me)) << code;
    EXPECT_TRUE(ritual.IsLocation(LOCATION_GRAVE) && spell.IsLocation(LOCATION_GRAVE)) << code;
    EXPECT_TRUE(lower.IsLocation(LOCATION_DECK)) << code;
  }
}

TEST(GoatCardFlow, AMonsterOnTopIsSummonedAloneAndAnEmptyDigShowsAndShufflesTheDeck) {
  for (Passcode code : {kTributeDig, kLevelDig}) {
    Board board(kGoat);
    Card card = PlaceDig(board, code);
    board.Place(me, LOCATION_MZONE);
    board.Place(me, LOCATION_MZONE);
    Card top = board.Place(me, LOCATION_DECK, {.level = 3});
    Dig(board, card).Resolve();
    EXPECT_TRUE(top.IsLocation(LOCATION_MZONE)) << code;
    // The Tribute dig leaves two cards here, itself and one Tribute; a count of 3 would mean that
    // both monsters were tributed. The Level dig leaves only itself. Nothing comes from the Deck,
    // as no card lay above the monster.
    EXPECT_EQ(Count(me, LOCATION_GRAVE), code == kTributeDig ? 2 : 1) << code;

    Board empty(kGoat);
    card = PlaceDig(empty, code);
    empty.Place(me, LOCATION_MZONE);
    Card bottom = empty.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
    // Read after the Trap is placed and before the dig, so an equal count afterwards means that no
    // revealed card left the Deck.
    int deck = Count(me, LOCATION_DECK);
    Dig(empty, card).Resolve();
    EXPECT_EQ(Count(me, LOCATION_DECK), deck) << code;
    EXPECT_TRUE(empty.WasShown(bottom, opponent)) << code;
  }
}

TEST(GoatCardFlow, TheDeclaredLevelSendsEverythingRevealedAsExcavated) {
  Board board(kGoat);
  Card card = PlaceDig(board, kLevelDig);
  Card found = board.Place(me, LOCATION_DECK, {.level = 3});
  Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  // The declared 3 equals the Level of the first monster met, so that monster goes to the
  // Graveyard along with the Spell above it.
  board.Activate(card).By(opponent).Announce(3).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_GRAVE) && spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(found.IsReason(REASON_EXCAVATE));

  Board full(kGoat);
  card = full.Place(me, LOCATION_HAND, kTributeDig);
  full.Place(me, LOCATION_MZONE);
  found = full.Place(me, LOCATION_DECK, {.level = 3});
  spell = full.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  // New monsters fill the row while the card waits on the chain, so the monster found has no zone
  // to go to. It is sent with the Spell, this time without the excavate reason.
  Dig(full, card).Meanwhile([&] { full.Fill(me, LOCATION_MZONE, 5); }).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_GRAVE) && !found.IsReason(REASON_EXCAVATE));
}

TEST(GoatCardFlow, TheLevelDigNeedsAFreeZoneAndTheTributeDigATribute) {
  Board board(kGoat);
  Card level = PlaceDig(board, kLevelDig);
  Card tribute = board.Place(me, LOCATION_HAND, kTributeDig);
  // The empty field gives opposite answers: the Level dig has a zone to summon to, the Tribute dig
  // has nothing to tribute.
  EXPECT_TRUE(board.CanActivate(level));
  EXPECT_FALSE(board.CanActivate(tribute));
  // Five monsters turn both answers round. The Level dig has no free zone left, while the Tribute
  // dig opens one by its own Tribute.
  Group row = board.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(board.CanActivate(level));
  EXPECT_TRUE(board.CanActivate(tribute));
  board.Affect(me, CARD_EHERO_BLAZEMAN);
  EXPECT_FALSE(board.CanActivate(tribute));
}

// At resolution the dig asks again only that its player may Special Summon and send a Deck card to
// the Graveyard; if not, it ends at once, before the Level is declared and before the Deck is
// looked at. The marker that bars Special Summons from the Main Deck is asked of the activation
// alone: gained while the card is on the chain, it stops nothing.
TEST(GoatCardFlow, TheResolutionAsksOnlyWhetherItsPlayerMaySummonAndSendFromTheDeck) {
  // The last field says whether the dig still runs to its end when the code is laid on the barred
  // player during the chain.
  struct Row {
    Player barred;
    Code code;
    bool resolves;
  };
  for (Passcode dig : {kTributeDig, kLevelDig}) {
    // Only the first entry has to name its type; the braced ones after it are converted to the
    // same Row.
    for (auto [barred, code, resolves] : {Row{me, CARD_EHERO_BLAZEMAN, true},
                                          {me, EFFECT_CANNOT_SPECIAL_SUMMON, false},
                                          {me, EFFECT_CANNOT_DISCARD_DECK, false},
                                          {opponent, EFFECT_CANNOT_SPECIAL_SUMMON, true}}) {
      SCOPED_TRACE(testing::Message() << dig << " under " << code.value);
      Board board(kGoat);
      Card card = PlaceDig(board, dig);
      Card tribute = board.Place(me, LOCATION_MZONE);
      Card found = board.Place(me, LOCATION_DECK, {.level = 3});
      Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
      // Run through Meanwhile, so the activation is already made when the bar arrives and only the
      // resolution can be affected.
      auto bar = [&] { board.Affect(barred, code); };
      if (dig == kTributeDig) {
        board.Activate(card).Choose(tribute).Meanwhile(bar).Resolve();
      } else if (resolves) {
        board.Activate(card).Meanwhile(bar).By(opponent).Announce(1).Resolve();
      } else {
        // No Level is announced in this script, because a barred resolution ends before the
        // opponent is asked for one.
        board.Activate(card).Meanwhile(bar).Resolve();
      }
      EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
      EXPECT_EQ(found.IsLocation(LOCATION_MZONE) && found.IsControler(me), resolves);
      EXPECT_EQ(spell.IsLocation(LOCATION_GRAVE), resolves);
      // A barred dig must not even show the card, which tells an early end apart from a dig that
      // looked and then failed to summon.
      EXPECT_EQ(board.WasShown(found), resolves);
    }

    Board marked(kGoat);
    Card card = PlaceDig(marked, dig);
    marked.Place(me, LOCATION_MZONE);
    // Here the same marker is in place before the activation, and now it forbids the card.
    marked.Affect(me, CARD_EHERO_BLAZEMAN);
    EXPECT_FALSE(marked.CanActivate(card)) << dig;
  }
}

TEST(GoatCardFlow, FourTokensThatCannotBeTributedAndNoOtherSummonThisTurn) {
  Board board(kGoat);
  Card trap = board.Place(me, LOCATION_SZONE, kTokens);
  Card monster = board.Place(me, LOCATION_HAND, {.level = 5});
  Card other = board.Place(me, LOCATION_HAND);
  board.Activate(trap).Resolve();
  Group tokens = Duel::GetFieldGroup(me, LOCATION_MZONE);
  // Stops the test if the Tokens are missing, since later steps take the first card of this group.
  ASSERT_EQ(tokens.size(), 4);
  for (Card token : tokens) {
    EXPECT_TRUE(token.IsType(TYPE_TOKEN) && token.IsPosition(POS_FACEUP_DEFENSE));
    EXPECT_EQ(token.GetOwner(), me);
  }
  // Both codes must turn up among the four, so the Tokens cannot all be copies of one.
  EXPECT_TRUE(tokens.IsExists([](Card t) { return t.IsCode(73915052); }) &&
              tokens.IsExists([](Card t) { return t.IsCode(73915055); }));
  EXPECT_FALSE(board.CanSummon(other));
  // Asked from inside an effect, this covers summoning by effect, where the line above covers the
  // player's own summon.
  board.Do(me, [&](const Call& call) { EXPECT_FALSE(step::Summonable(call)(other)); }).Resolve();
  // Two turn ends lead to the player's own next turn, when the ban is over but the Tokens are
  // still there.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // A Level 5 monster needs one Tribute, and the Tokens are the only monsters at hand. The other
  // card needs none and can be summoned, so neither the ban nor a lack of zones explains the
  // refusal.
  EXPECT_FALSE(board.CanSummon(monster));
  EXPECT_TRUE(board.CanSummon(other));
  // An effect can still release a Token; the limit tested above concerns the Tribute for a summon.
  board.Do(me, [&](const Call&) { Duel::Release(tokens.GetFirst(), REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(tokens.GetFirst().IsLocation(LOCATION_REMOVED) || !tokens.GetFirst().IsOnField());
}

TEST(GoatCardFlow, TheTokensAreEarthBeastsOfLevelOne) {
  for (auto [allowed, offered] : {std::pair{RACE_BEAST, true}, {RACE_WARRIOR, false}}) {
    Board board(kGoat);
    Card trap = board.Place(me, LOCATION_SZONE, kTokens);
    // A ban on the player's own Special Summons that spares one exact kind of monster. The Trap
    // can be activated only if its Tokens pass it, so the Beast row allows it and the Warrior row
    // does not.
    PlayerEffect(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}),
                 EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
        .SetTarget([allowed](Effect, Card c) {
          // Returning true bars the card, hence the negation around the list of values to spare.
          return !(c.IsRace(allowed) && c.IsAttribute(ATTRIBUTE_EARTH) && c.IsLevel(1) &&
                   c.IsAttack(0) && c.IsDefense(0));
        })
        .RegisterFor(me);
    EXPECT_EQ(board.CanActivate(trap), offered);
  }
}

TEST(GoatCardFlow, TheTokensMayAnswerASummonButNotFollowOne) {
  Board board(kGoat);
  Card trap = board.Place(me, LOCATION_SZONE, kTokens);
  Card summoner = board.PlaceQuick(me, TYPE_SPELL, action::Summon(Yours(LOCATION_HAND)));
  Card monster = board.Place(me, LOCATION_HAND);
  // A chain resolves from its last link back, so the Tokens arrive first. The Spell resolves after
  // them, finds its summon forbidden, and the monster stays in the hand.
  board.Activate(summoner).Respond(trap).Resolve();
  EXPECT_EQ(Count(me, LOCATION_MZONE), 4);
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));

  Board summoned(kGoat);
  trap = summoned.Place(me, LOCATION_SZONE, kTokens);
  summoned.Summon(summoned.Place(me, LOCATION_HAND)).NeverOffering(trap).Resolve();
  EXPECT_FALSE(summoned.CanActivate(trap));

  Board three(kGoat);
  trap = three.Place(me, LOCATION_SZONE, kTokens);
  Card later = three.Place(me, LOCATION_HAND);
  // Two monsters arriving during the chain leave three zones for four Tokens. None is summoned and
  // the count stays 2, yet later summons are still forbidden.
  three.Activate(trap).Meanwhile([&] { three.Fill(me, LOCATION_MZONE, 2); }).Resolve();
  EXPECT_EQ(Count(me, LOCATION_MZONE), 2);
  EXPECT_FALSE(three.CanSummon(later));
}

// A summon that a lasting effect performs outside any chain counts as much as any other: the card
// may then not answer a chain either.
TEST(GoatCardFlow, TheTokensMayNotAnswerAChainAfterASummonOutsideOne) {
  Board board(kGoat);
  Card trap = board.Place(me, LOCATION_SZONE, kTokens);
  Card monster = board.Place(me, LOCATION_HAND);
  DuelWatcher(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}),
              EVENT_PHASE_START + PHASE_BATTLE_START)
      .SetOperation([monster](const Call& call) { Duel::SpecialSummon(monster, call.tp); })
      .RegisterFor(me);
  board.ToBattlePhase().Resolve();
  // Without this summon the last check would prove nothing, so the test ends here if it did not
  // happen.
  ASSERT_TRUE(monster.IsLocation(LOCATION_MZONE));
  // The empty effect serves to open a chain that the Trap could otherwise answer.
  board.Do(opponent, [](const Call&) {}).NeverOffering(trap).Resolve();
}

TEST(GoatCardFlow, AMonsterSentGivesItsPrintedAttackAndATokenNothing) {
  Board board(kGoat);
  Card spell = board.Place(me, LOCATION_HAND, kToLifePoints);
  board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // The opponent's monster is the only one on the field, and it cannot be the one sent.
  EXPECT_FALSE(board.CanActivate(spell));
  Card monster = board.Place(me, LOCATION_MZONE, {.attack = 1800});
  // Lifts the current ATK to 2300. The expected 8000 + 1800 = 9800 therefore shows that the
  // printed value is used; the current one would give 10300.
  board.Affect(monster, EFFECT_UPDATE_ATTACK, 500);
  Card kept = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  board.Activate(spell).Choose(monster).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 9800);

  Board token(kGoat);
  spell = token.Place(me, LOCATION_HAND, kToLifePoints);
  token
      .Do(me,
          [](const Call& call) {
            Duel::SpecialSummon(Duel::CreateToken(call.tp, 73915052), call.tp);
          })
      .Resolve();
  token.Activate(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(GoatCardFlow, LevelsInTheHandAreLoweredAlsoOnceSummonedUntilTheEndPhase) {
  Board board(kGoat);
  Card spell = board.Place(me, LOCATION_HAND, kLowerLevels);
  Card fodder = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Card four = board.Place(me, LOCATION_HAND, {.level = 4});
  Card drawn = board.Place(me, LOCATION_DECK, {.level = 6});
  Card theirs = board.Place(opponent, LOCATION_HAND, {.level = 4});
  board.Activate(spell).Choose(fodder).Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(four.GetLevel(), 2);
  EXPECT_EQ(theirs.GetLevel(), 4);
  board.Summon(four).Resolve();
  EXPECT_EQ(four.GetLevel(), 2);
  // This card reaches the hand after the Spell has resolved and is lowered too, 6 to 4, so the
  // effect covers more than the cards held at resolution.
  board.Do(me, [](const Call& call) { Duel::Draw(call.tp, 1, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(drawn.GetLevel(), 4);
  board.EndTurn().Resolve();
  EXPECT_EQ(four.GetLevel(), 4);
  EXPECT_EQ(drawn.GetLevel(), 6);

  Board bare(kGoat);
  spell = bare.Place(me, LOCATION_HAND, kLowerLevels);
  bare.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // The other card in the hand is a Spell, so there is no Level to lower, yet the card can be
  // activated.
  bare.Activate(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

TEST(GoatCardFlow, TheEndPhaseDrawCountsPureDragonsTributedOrDiscardedThisTurn) {
  Board board(kGoat);
  Card spell = board.Place(me, LOCATION_SZONE, kDragonDraw);
  Card discarded = board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
  // A second race beside Dragon keeps this card out of the count.
  Card mixed = board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON | RACE_WARRIOR});
  Card tributed = board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON});
  Card theirs = board.Place(opponent, LOCATION_HAND, {.race = RACE_DRAGON});
  board
      .Do(me,
          [&](const Call&) {
            Duel::SendtoGrave(Group::FromCards({discarded, mixed}), REASON_EFFECT | REASON_DISCARD);
          })
      .Resolve();
  // The opponent does the tributing, and the Dragon still counts for the player who had it.
  board.Tribute(opponent, tributed).Resolve();
  board
      .Do(opponent, [&](const Call&) { Duel::SendtoGrave(theirs, REASON_EFFECT | REASON_DISCARD); })
      .Resolve();
  // Activated after all the Dragons have gone, so the count has to reach back over the turn.
  board.Activate(spell).Resolve();
  int hand = Count(me, LOCATION_HAND);
  board.EndTurn().Resolve();
  // One discarded and one tributed Dragon make two draws. The mixed one and the opponent's add
  // nothing; each would have raised the number by one.
  EXPECT_EQ(Count(me, LOCATION_HAND), hand + 2);

  Board none(kGoat);
  spell = none.Place(me, LOCATION_SZONE, kDragonDraw);
  // With no Dragon to count the card may still be activated, and the End Phase then draws nothing.
  none.Activate(spell).Resolve();
  none.EndTurn().Resolve();
  EXPECT_EQ(Count(me, LOCATION_HAND), 0);
}

}  // namespace
