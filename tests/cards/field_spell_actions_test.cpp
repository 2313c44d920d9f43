/*
 * Plays short scenes with six Field Spells on a Board and checks where the cards end up, their
 * stats and what the chain declared. A scene is set up first with Place, Fill and Rig. One call
 * chain then uses the card, gives the player's answers in the order the effect asks for them, and
 * ends in Resolve, after which the expectations read the result. The number passed to Activate
 * tells apart the effects of one card, so on kLinkMoves 0 moves a monster and 1 swaps two. Several
 * scenes leave spare cards behind, so that a later refusal shows a use limit and not a lack of
 * material.
 */
#include "board.h"

namespace {

constexpr Passcode kDice = 11808215, kLinkMoves = 22198672, kPlacing = 24056179, kTuners = 24382602,
                   kMachines = 24793135, kWater = 26534688;
// Cards that the kDice and kTuners effects fetch from the Deck. They are placed by passcode
// because the search looks for one particular card.
constexpr Passcode kDiceSearched = 47292920, kTunersSearched = 17655904;

// The same flag gives the answer and the expected outcome. On No the card must stay in the Deck
// and must also not have been shown to the opponent.
TEST(FieldSpellActions, TheActivationMaySearchTheListedCard) {
  for (bool yes : {true, false}) {
    Board board;
    Card field = board.Place(me, LOCATION_HAND, kDice);
    Card searched = board.Place(me, LOCATION_DECK, kDiceSearched);
    if (yes) {
      board.Activate(field).Yes().Resolve();
    } else {
      board.Activate(field).No().Resolve();
    }
    EXPECT_EQ(searched.IsLocation(LOCATION_HAND), yes);
    EXPECT_EQ(board.WasShown(searched, opponent), yes);
  }
}

TEST(FieldSpellActions, TheControllersMonstersTakeTheTurnPlayersRoll) {
  struct Case {
    Player turn_player;
    // The rigged dice in the order they are rolled: the turn player's, then the other player's.
    int first, second;
    // Expected ATK after both rolls. In the third case my monster starts at 1001 and a 5 halves it
    // to 500.5, which becomes 501.
    int mine, theirs;
    int attack = 1000;  // of my monster
  };
  // Half of an odd ATK is rounded up, as every halving is.
  for (Case c : {Case{me, 2, 6, 2000, 2000},
                 {me, 5, 3, 500, 500},
                 {me, 5, 3, 501, 500, 1001},
                 {opponent, 1, 4, 0, 1500}}) {
    Board board({.turn_player = c.turn_player});
    Card field = board.Place(me, LOCATION_FZONE, kDice);
    Card mine = board.Place(me, LOCATION_MZONE, {.attack = c.attack});
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    // The dice must be fixed before the Battle Phase starts, since the effect triggered there
    // rolls them when it resolves.
    board.Rig({c.first, c.second});
    board.ToBattlePhase().Trigger(field).Resolve();
    EXPECT_EQ(mine.GetAttack(), c.mine);
    EXPECT_EQ(theirs.GetAttack(), c.theirs);
  }
}

// The dice are rolled while only the opponent has a face-up monster.
TEST(FieldSpellActions, TheDiceAreRolledForTheOpponentsMonstersAlone) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kDice);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The 3 belongs to my empty side and the 2 to the opponent's monster. Its 2000 ATK shows that
  // the first die is still used up; had it taken the 3, it would stand at 500.
  board.Rig({3, 2});
  board.ToBattlePhase().Trigger(field).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 2000);
}

TEST(FieldSpellActions, ALinkMonsterMovesIntoAZoneItPointsTo) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kLinkMoves);
  Card link = board.Place(
      opponent, LOCATION_MZONE,
      {.type = TYPE_LINK | TYPE_EFFECT, .level = 1, .markers = LINK_MARKER_RIGHT}, {.sequence = 0});
  board.Activate(field, 0).Resolve();
  EXPECT_EQ(link.GetSequence(), 1);
  EXPECT_TRUE(link.IsControler(opponent));
  // From zone 1 the monster now points to the empty zone 2, so a further move would be possible
  // and the refusal comes from the effect having been used.
  EXPECT_FALSE(board.CanActivate(field, 0));
}

// Either player's pair may be swapped; the other player's lone Link Monster has none to swap with.
TEST(FieldSpellActions, TwoLinkMonstersOfOnePlayerSwapZones) {
  for (Player owner : {me, opponent}) {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kLinkMoves);
    constexpr Plain kLink = {
        .type = TYPE_LINK | TYPE_EFFECT, .level = 1, .markers = LINK_MARKER_TOP};
    // Three monsters make the pair a real choice. The one in zone 1 is left out and must not move
    // while zones 0 and 3 trade places.
    Card left = board.Place(owner, LOCATION_MZONE, kLink, {.sequence = 0});
    Card middle = board.Place(owner, LOCATION_MZONE, kLink, {.sequence = 1});
    Card right = board.Place(owner, LOCATION_MZONE, kLink, {.sequence = 3});
    board.Place(owner.Opponent(), LOCATION_MZONE, kLink);
    board.Activate(field, 1).Choose(left).Choose(right).Resolve();
    EXPECT_EQ(left.GetSequence(), 3);
    EXPECT_EQ(right.GetSequence(), 0);
    EXPECT_EQ(middle.GetSequence(), 1);
    // The same three Link Monsters are still there to be swapped, so what is missing is a second
    // use.
    EXPECT_FALSE(board.CanActivate(field, 1));
  }
}

TEST(FieldSpellActions, TheUserPicksAmongTheZonesTheLinkPointsTo) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kLinkMoves);
  // From zone 2 the two markers reach zones 1 and 3, both empty, so the player has to name one.
  Card link = board.Place(opponent, LOCATION_MZONE,
                          {.type = TYPE_LINK | TYPE_EFFECT,
                           .level = 2,
                           .markers = LINK_MARKER_LEFT | LINK_MARKER_RIGHT},
                          {.sequence = 2});
  // A second Link Monster with a free zone to its right, so that the target has to be chosen too.
  board.Place(me, LOCATION_MZONE,
              {.type = TYPE_LINK | TYPE_EFFECT, .level = 1, .markers = LINK_MARKER_RIGHT});
  // The mask is seen from the player who chooses. The opponent's monster zones start at bit 16, so
  // 16 + 3 means their zone 3.
  board.Activate(field, 0).Choose(link).ChooseZones(Zones{1} << (16 + 3)).Resolve();
  EXPECT_EQ(link.GetSequence(), 3);
}

TEST(FieldSpellActions, AGraveyardMonsterBecomesAContinuousSpell) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kPlacing);
  Card monster = board.Place(me, LOCATION_GRAVE);
  board.Place(me, LOCATION_GRAVE);  // left for a second use
  board.Activate(field, 0).Choose(monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(monster.IsType(TYPE_SPELL | TYPE_CONTINUOUS));
  // Being treated as a Spell replaces the monster type instead of adding to it.
  EXPECT_FALSE(monster.IsType(TYPE_MONSTER));
  EXPECT_FALSE(board.CanActivate(field, 0));
}

TEST(FieldSpellActions, TheOpponentPlacesFromTheirOwnGraveyardWithMyCard) {
  Board board({.turn_player = opponent});
  Card field = board.Place(me, LOCATION_FZONE, kPlacing);
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  // A monster in my own Graveyard must not be a candidate when the opponent uses the effect. The
  // opponent's single monster is therefore taken without a Choose.
  board.Place(me, LOCATION_GRAVE);
  // The watcher answers the targeting, and its answer shows as 100 extra LP, 8000 becoming 8100.
  // Without a target the total would stay at 8000.
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(field, 0).By(opponent).Respond(watcher).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_SZONE) && theirs.IsControler(opponent));
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "the monster was targeted";
}

TEST(FieldSpellActions, TheTurnPlayerTradesAMonsterForAHigherOneAtTheEnd) {
  // The cost has Level 4. Levels 6 and 7 are accepted, 8 is too far above it and 4 is not higher,
  // so the Deck monster may be up to 3 Levels above the cost.
  for (auto [level, summoned] : {std::pair(6, true), {7, true}, {8, false}, {4, false}}) {
    SCOPED_TRACE(level);
    Board board({.turn_player = opponent});
    Card field = board.Place(me, LOCATION_FZONE, kPlacing);
    Card cost = board.Place(opponent, LOCATION_MZONE, {.race = RACE_MACHINE, .level = 4});
    Card deck = board.Place(opponent, LOCATION_DECK, {.race = RACE_MACHINE, .level = level});
    if (summoned) {
      // Inspect looks at the pending chain link before it resolves. The Deck named there must be
      // the opponent's, who is the turn player, although the Field Spell is mine.
      board.EndTurn()
          .Trigger(field)
          .Inspect(
              [] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, opponent, LOCATION_DECK); })
          .Resolve();
      EXPECT_TRUE(cost.IsLocation(LOCATION_GRAVE));
      EXPECT_TRUE(deck.IsLocation(LOCATION_MZONE) && deck.IsControler(opponent));
    } else {
      // No Trigger is given, since no trade is possible. The cost staying on the field shows that
      // nothing was paid.
      board.EndTurn().Resolve();
      EXPECT_TRUE(cost.IsOnField());
    }
  }
}

// With a second cost and a second monster left, the trade is not offered again that End Phase, by
// either copy.
TEST(FieldSpellActions, TheEndPhaseTradeIsMadeOnce) {
  Board board({.turn_player = opponent});
  Card field = board.Place(me, LOCATION_FZONE, kPlacing);
  // The turn player has a copy as well, to show that the limit counts the effect by name and not
  // by the single card on the field.
  Card own_copy = board.Place(opponent, LOCATION_FZONE, kPlacing);
  constexpr Plain kCost = {.race = RACE_MACHINE, .level = 4},
                  kHigher = {.race = RACE_MACHINE, .level = 5};
  Card cost = board.Place(opponent, LOCATION_MZONE, kCost);
  Card other_cost = board.Place(opponent, LOCATION_MZONE, kCost);
  Card summoned = board.Place(opponent, LOCATION_DECK, kHigher);
  Card other = board.Place(opponent, LOCATION_DECK, kHigher);
  board.EndTurn()
      .Trigger(field)
      .By(opponent)
      .Choose(cost)
      .Choose(summoned)
      .NoLongerOffering(field)
      .NoLongerOffering(own_copy)
      .Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(other_cost.IsOnField());
  EXPECT_TRUE(other.IsLocation(LOCATION_DECK));
}

// A target turned face-down meanwhile gains nothing, but the Normal Monster is sent all the same.
TEST(FieldSpellActions, ANormalMonsterSentGivesItsLevelTimes100) {
  for (bool facedown : {false, true}) {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kTuners);
    Card monster = board.Place(me, LOCATION_MZONE);
    Card normal = board.Place(me, LOCATION_DECK, {.level = 4});
    // A second candidate, so that the Level 4 monster has to be chosen. It also remains
    // afterwards, which makes the final refusal a matter of the use limit.
    board.Place(me, LOCATION_HAND, {.level = 3});
    // The monster is targeted on activation, but the Normal Monster is chosen after the Meanwhile
    // step, that is during resolution.
    board.Activate(field, 1)
        .Meanwhile([&] {
          if (facedown) Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE);
        })
        .Choose(normal)
        .Resolve();
    EXPECT_TRUE(normal.IsLocation(LOCATION_GRAVE));
    // The target is turned up again before its stats are read, so 1000 means that no bonus was
    // given. In the other run Level 4 adds 400, making 1400.
    if (facedown) Duel::ChangePosition(monster, POS_FACEUP_ATTACK);
    EXPECT_EQ(monster.GetAttack(), facedown ? 1000 : 1400);
    EXPECT_EQ(monster.GetDefense(), facedown ? 1000 : 1400);
    EXPECT_FALSE(board.CanActivate(field, 1));
  }
}

// The player targets one of its own monsters and may send the Normal Monster from the hand.
TEST(FieldSpellActions, TheNormalMonsterMayComeFromTheHand) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kTuners);
  board.Place(me, LOCATION_MZONE);
  Card target = board.Place(me, LOCATION_MZONE);
  Card normal = board.Place(me, LOCATION_HAND, {.level = 2});
  // The declared change is 100, while the Level 2 monster finally gives 200: nothing has been sent
  // yet when the chain link is inspected.
  board.Activate(field, 1)
      .Choose(target)
      .Inspect([] {
        for (Category category : {CATEGORY_ATKCHANGE, CATEGORY_DEFCHANGE}) {
          EXPECT_EQ(Duel::GetOperationInfo(1, category)->param, 100);
        }
      })
      .Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(target.GetAttack(), 1200);
}

// The swap, the excavation and the Level gain do nothing once the Field Spell has left the field.
TEST(FieldSpellActions, NothingHappensOnceTheFieldSpellIsGone) {
  // One board serves all three effects: two Link Monsters to swap, three Deck cards to excavate
  // and a WATER monster to raise. Each can thus be activated, and only the loss of the Field Spell
  // stops it.
  for (auto [code, description] : {std::pair(kLinkMoves, 1), {kMachines, 0}, {kWater, 2}}) {
    SCOPED_TRACE(code);
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, code);
    constexpr Plain kLink = {
        .type = TYPE_LINK | TYPE_EFFECT, .level = 1, .markers = LINK_MARKER_TOP};
    Card left = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 0});
    board.Place(me, LOCATION_MZONE, kLink, {.sequence = 3});
    Card water = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
    board.Fill(me, LOCATION_DECK, 3);
    // Counted before the activation, so that a card taken from the Deck during resolution would
    // show.
    int deck = Duel::GetFieldGroupCount(me, LOCATION_DECK);
    // The Field Spell is destroyed between activation and resolution. No answers follow, as a
    // resolution that does nothing has nothing to ask.
    board.Activate(field, description)
        .Meanwhile([&] { Duel::Destroy(field, REASON_EFFECT); })
        .Resolve();
    EXPECT_EQ(left.GetSequence(), 0);
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), deck);
    EXPECT_EQ(water.GetLevel(), 4);
  }
}

TEST(FieldSpellActions, ALevelOneLightTunerIsAnExtraNormalSummon) {
  // The second and third rows each break one condition, the attribute or the Level, while the
  // monster stays a Tuner.
  for (auto [attribute, level, extra] : {std::tuple(ATTRIBUTE_LIGHT, 1, true),
                                         {ATTRIBUTE_DARK, 1, false},
                                         {ATTRIBUTE_LIGHT, 2, false}}) {
    Board board;
    board.Place(me, LOCATION_FZONE, kTuners);
    // This uses up the regular Normal Summon of the turn, so whether the Tuner can still be
    // summoned depends on the Field Spell alone.
    board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
    Card tuner =
        board.Place(me, LOCATION_HAND,
                    {.type = TYPE_TUNER | TYPE_EFFECT, .attribute = attribute, .level = level});
    EXPECT_EQ(board.CanSummon(tuner), extra);
  }
}

TEST(FieldSpellActions, TheBanishedSpellSearchesItsListedCard) {
  Board board;
  Card field = board.Place(me, LOCATION_GRAVE, kTuners);
  Card searched = board.Place(me, LOCATION_DECK, Plain{.code = kTunersSearched});
  board.Activate(field, 2).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
}

// The sends, searches, banishments and additions from the Deck or hand declare no player, whoever
// uses the Field Spell.
TEST(FieldSpellActions, WhatIsTakenFromTheDeckOrHandIsDeclaredForNoPlayer) {
  // Compares count, player and places of the declaration on chain link 1. A failed ASSERT_TRUE
  // leaves this lambda and not the test, so the scene still resolves.
  auto from = [](Category category, Location places, bool possible = false) {
    std::optional<OperationInfo> info = possible ? Duel::GetPossibleOperationInfo(1, category)
                                                 : Duel::GetOperationInfo(1, category);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
              std::tuple(1, PLAYER_0, places));
  };
  {
    // The opponent is the user in all three scenes, so a declaration that named the user would not
    // match PLAYER_0.
    Board board({.turn_player = opponent});
    Card field = board.Place(opponent, LOCATION_FZONE, kTuners);
    board.Place(opponent, LOCATION_MZONE);
    board.Place(opponent, LOCATION_DECK, {.level = 4});
    board.Activate(field, 1)
        .Inspect([&] { from(CATEGORY_TOGRAVE, LOCATION_HAND | LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card field = board.Place(opponent, LOCATION_GRAVE, kTuners);
    board.Place(opponent, LOCATION_DECK, Plain{.code = kTunersSearched});
    board.Activate(field, 2).Inspect([&] { from(CATEGORY_TOHAND, LOCATION_DECK); }).Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card field = board.Place(opponent, LOCATION_FZONE, kMachines);
    board.Fill(opponent, LOCATION_DECK, 3);
    // The banishment is declared as certain, but the addition only as possible, because it depends
    // on what is excavated and on the player's answer.
    board.Activate(field)
        .Inspect([&] {
          from(CATEGORY_REMOVE, LOCATION_DECK);
          from(CATEGORY_TOHAND, LOCATION_DECK, true);
        })
        .Resolve();
  }
}

TEST(FieldSpellActions, AnExcavatedEvenMachineMayBeAddedAndTheRestAreBanishedFaceDown) {
  for (bool yes : {true, false}) {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kMachines);
    // Even means equal ATK and DEF, which default to 1000 each. This one has 1000 and 900, the
    // next 1000 and 1000, the last 500 and 1000, so a single card qualifies.
    Card uneven = board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .defense = 900});
    Card even = board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE});
    Card other = board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .attack = 500});
    if (yes) {
      board.Activate(field).Yes().Choose(even).Resolve();
    } else {
      board.Activate(field).No().Resolve();
    }
    EXPECT_EQ(even.IsLocation(LOCATION_HAND), yes);
    EXPECT_TRUE(uneven.IsLocation(LOCATION_REMOVED) && uneven.IsFacedown());
    EXPECT_TRUE(other.IsLocation(LOCATION_REMOVED) && other.IsFacedown());
    EXPECT_FALSE(board.CanActivate(field));
  }
}

TEST(FieldSpellActions, EvenMachinesBringCountersAndTenLockUnevenMonsters) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kMachines);
  board.Summon(board.Place(me, LOCATION_HAND, {.race = RACE_MACHINE})).Resolve();
  EXPECT_EQ(field.GetCounter(CounterKind{0x206}), 1);
  // A Machine with 1000 ATK and 0 DEF adds no counter, so the count stays at 1 after the second
  // summon.
  board.SummonByEffect(board.Place(me, LOCATION_HAND, {.race = RACE_MACHINE, .defense = 0}))
      .Resolve();
  EXPECT_EQ(field.GetCounter(CounterKind{0x206}), 1);
  // Gives the opponent a monster with a quick effect that does nothing. CanActivate on it then
  // shows whether the Field Spell locks the monster.
  auto quick = [&board](const Plain& plain) {
    Card monster = board.Place(opponent, LOCATION_MZONE, plain);
    Quick(monster, LOCATION_MZONE).SetOperation({}).Register();
    return monster;
  };
  Card even = quick({});
  Card uneven = quick({.defense = 900});
  Card link = quick({.type = TYPE_LINK | TYPE_EFFECT, .level = 1, .markers = LINK_MARKER_TOP});
  EXPECT_TRUE(board.CanActivate(uneven));
  // One counter from the summon plus 8 makes 9, just under the limit. The next one makes 10 and
  // the lock sets in.
  field.AddCounter(CounterKind{0x206}, 8);
  EXPECT_TRUE(board.CanActivate(uneven));
  field.AddCounter(CounterKind{0x206}, 1);
  EXPECT_FALSE(board.CanActivate(uneven));
  EXPECT_TRUE(board.CanActivate(even));
  // A Link Monster has no DEF to compare with its ATK, so it does not count as uneven.
  EXPECT_TRUE(board.CanActivate(link));
}

TEST(FieldSpellActions, TheActivationMayPutAWaterCardOnTopOfTheDeck) {
  Board board;
  Card field = board.Place(me, LOCATION_HAND, kWater);
  Card water = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER});
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER});
  // Two more cards make a Deck of three, so the check of the top card tells the WATER card from
  // the others.
  board.Fill(me, LOCATION_DECK, 2);
  board.Activate(field).Yes().Resolve();
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), water);
}

// A target turned face-down meanwhile is asked for no Level and gains none.
TEST(FieldSpellActions, AWaterMonsterGainsTheDeclaredLevels) {
  for (bool facedown : {false, true}) {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kWater);
    Card water = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
    if (facedown) {
      board.Activate(field, 2)
          .Meanwhile([&] { Duel::ChangePosition(water, POS_FACEDOWN_DEFENSE); })
          .Resolve();
      Duel::ChangePosition(water, POS_FACEUP_ATTACK);
    } else {
      board.Activate(field, 2).Announce(2).Resolve();
    }
    // The monster starts at Level 4, and the announced 2 makes it 6.
    EXPECT_EQ(water.GetLevel(), facedown ? 4 : 6);
    EXPECT_FALSE(board.CanActivate(field, 2));
  }
}

TEST(FieldSpellActions, AWaterSynchroBanishesACardOfTheOpponentsHandUntilTheEndPhase) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kWater);
  Card held = board.Place(opponent, LOCATION_HAND);
  Card kept = board.Place(opponent, LOCATION_HAND);
  Card synchro = board.Place(me, LOCATION_EXTRA,
                             {.type = TYPE_SYNCHRO | TYPE_EFFECT, .attribute = ATTRIBUTE_WATER});
  // Inspect runs before the card is chosen, so the declaration names the opponent's hand and a
  // count of one, not a particular card.
  board.SummonByEffect(synchro)
      .Trigger(field)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_REMOVE, 1, opponent, LOCATION_HAND); })
      .Choose(held)
      .Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(board.WasShown(kept, me)) << "the whole hand is looked at";
  // Once per turn: a second WATER Synchro brings nothing more.
  board.Place(opponent, LOCATION_HAND);
  // The opponent still has cards in hand, so an offer would have something to banish.
  board
      .SummonByEffect(board.Place(
          me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .attribute = ATTRIBUTE_WATER}))
      .NeverOffering(field)
      .Resolve();
  // Ending the turn passes through the End Phase, where the card returns to its owner's hand.
  board.EndTurn().Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_HAND));
}

// The banished card comes back in that End Phase, also once the Field Spell has left the field; one
// that moved on meanwhile, even back into banishment, stays where it went.
TEST(FieldSpellActions, TheBanishedCardComesBackOnlyIfItHasNotMovedSince) {
  // The values also index the array of expected locations below, so both lists must keep the same
  // order.
  enum Way { kFieldLeaves, kSentToGrave, kBanishedAgain };
  for (Way way : {kFieldLeaves, kSentToGrave, kBanishedAgain}) {
    SCOPED_TRACE(way);
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kWater);
    Card held = board.Place(opponent, LOCATION_HAND);
    Card synchro = board.Place(me, LOCATION_EXTRA,
                               {.type = TYPE_SYNCHRO | TYPE_EFFECT, .attribute = ATTRIBUTE_WATER});
    board.SummonByEffect(synchro).Trigger(field).Resolve();
    // Makes sure the card was really banished. Otherwise a card that never left the hand would
    // pass the first case.
    ASSERT_TRUE(held.IsLocation(LOCATION_REMOVED));
    board
        .Do(me,
            [&](const Call&) {
              if (way == kFieldLeaves) {
                Duel::SendtoGrave(field, REASON_EFFECT);
              } else if (way == kSentToGrave) {
                Duel::SendtoGrave(held, REASON_EFFECT | REASON_RETURN);
              } else {
                // The card passes through the hand and ends up banished again, just where it was.
                // Its location alone does not reveal the move, yet the pending return must no
                // longer apply to it.
                Duel::SendtoHand(held, REASON_EFFECT);
                Duel::Remove(held, POS_FACEUP, REASON_EFFECT);
              }
            })
        .Resolve();
    board.EndTurn().Resolve();
    // In the order of Way: returned to the hand, left in the Graveyard, left banished.
    const Location where[] = {LOCATION_HAND, LOCATION_GRAVE, LOCATION_REMOVED};
    EXPECT_TRUE(held.IsLocation(where[way]));
  }
}

}  // namespace
