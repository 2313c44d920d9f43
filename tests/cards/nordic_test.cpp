#include "board.h"

namespace {

constexpr Passcode kGuard = 2333365, kGranter = 13455953, kSearch = 14464864, kCaller = 14677495,
                   kBanisher = 15286412, kTokenMaker = 15394083, kToken = 15394084,
                   kBridge = 27024795;

const Plain kNordic = {.type = TYPE_EFFECT, .setcodes = {SET_NORDIC}};
const Plain kBeast = {.type = TYPE_EFFECT, .setcodes = {SET_NORDIC_BEAST}, .race = RACE_BEAST};
const Plain kRelic = {.type = TYPE_TRAP, .setcodes = {SET_NORDIC_RELIC}};
const Plain kAesir = {
    .type = TYPE_EFFECT | TYPE_SYNCHRO, .setcodes = {SET_AESIR}, .level = 10, .attack = 3000};
constexpr Lying kFacedown = {.position = POS_FACEDOWN_DEFENSE};

// ---- The monster that grants a Normal Summon and takes back a Relic

// Summoned twice, it grants one more Normal Summon, and only of a Nordic monster.
TEST(Nordic, TheGranterGivesOneMoreNormalSummonOfANordicMonster) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kGranter);
  Card second = board.Place(me, LOCATION_HAND, kGranter);
  Card plain = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  Card nordic = board.Place(me, LOCATION_HAND, kNordic);
  board.Summon(first).Resolve();
  EXPECT_FALSE(board.CanSummon(plain));
  board.Summon(second).Resolve();
  EXPECT_FALSE(board.CanSummon(nordic));

  // A Special Summon grants nothing.
  Board special;
  Card granter = special.Place(me, LOCATION_HAND, kGranter);
  Card other = special.Place(me, LOCATION_HAND, kNordic);
  Card third = special.Place(me, LOCATION_HAND, kNordic);
  special.SummonByEffect(granter).Resolve();
  special.Summon(other).Resolve();
  EXPECT_FALSE(special.CanSummon(third));
}

TEST(Nordic, TheGranterTakesBackARelicWhenItLeavesTheFieldFaceup) {
  Board board;
  Card granter = board.Place(me, LOCATION_MZONE, kGranter);
  Card relic = board.Place(me, LOCATION_GRAVE, kRelic);
  Card other = board.Place(me, LOCATION_GRAVE, kRelic);
  board.Place(me, LOCATION_GRAVE, kNordic);
  board.Place(opponent, LOCATION_GRAVE, kRelic);
  board.Destroy(opponent, granter).By(me).Offering({relic, other}).Choose({relic}).Resolve();
  EXPECT_TRUE(relic.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(relic, opponent));

  // Forced, it resolves with nothing to take.
  Board empty;
  Card alone = empty.Place(me, LOCATION_MZONE, kGranter);
  empty.Destroy(opponent, alone).Resolve();
  EXPECT_TRUE(alone.IsLocation(LOCATION_GRAVE));
}

TEST(Nordic, TheGranterTakesNothingBackFromTheHandOrFacedown) {
  for (bool facedown : {false, true}) {
    Board board;
    Card granter = facedown ? board.Place(me, LOCATION_MZONE, kGranter, kFacedown)
                            : board.Place(me, LOCATION_HAND, kGranter);
    Card relic = board.Place(me, LOCATION_GRAVE, kRelic);
    board.SendToGrave(me, granter).NeverOffering(granter).Resolve();
    EXPECT_TRUE(relic.IsLocation(LOCATION_GRAVE)) << facedown;
  }
}

// ---- The search

TEST(Nordic, TheSearchAddsANordicMonster) {
  Board board;
  Card search = board.Place(me, LOCATION_SZONE, kSearch);
  Card nordic = board.Place(me, LOCATION_DECK, kBeast);
  board.Place(me, LOCATION_DECK, kRelic);
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT});
  board.Place(opponent, LOCATION_DECK, kNordic);
  board.Activate(search).Offering({nordic}).Choose({nordic}).Resolve();
  EXPECT_TRUE(nordic.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(nordic, opponent));

  Board none;
  Card other = none.Place(me, LOCATION_SZONE, kSearch);
  none.Place(me, LOCATION_DECK, kRelic);
  EXPECT_FALSE(none.CanActivate(other));
}

// ---- The Beast that comes from the hand and calls another from the Deck

TEST(Nordic, TheCallerComesFromTheHandWhenYourMonsterIsDestroyedByBattle) {
  for (bool mine : {true, false}) {
    Board board({.turn_player = mine ? opponent : me});
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    Card attacker = board.Place(mine ? opponent : me, LOCATION_MZONE, {.attack = 2000});
    Card defender = board.Place(mine ? me : opponent, LOCATION_MZONE, {.attack = 500});
    Play play = board.Attack(attacker, defender);
    (mine ? play.Trigger(caller) : play.NeverOffering(caller)).Resolve();
    EXPECT_EQ(caller.IsLocation(LOCATION_MZONE), mine);
  }
}

// From Defense to face-up Attack Position it calls a Nordic Beast of another name in Defense
// Position, once per turn.
TEST(Nordic, TheCallerCallsABeastWhenItTurnsToAttackPosition) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller, {.position = POS_FACEUP_DEFENSE});
  Card beast = board.Place(me, LOCATION_DECK, kBeast);
  Card another = board.Place(me, LOCATION_DECK, kBeast);
  board.Place(me, LOCATION_DECK, kCaller);
  board.Place(me, LOCATION_DECK, kNordic);
  board.Place(opponent, LOCATION_DECK, kBeast);
  board.Reposition(caller).Trigger(caller).Offering({beast, another}).Choose({beast}).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(beast.IsPosition(POS_FACEUP_DEFENSE));

  board.ChangePosition(me, caller, POS_FACEUP_DEFENSE).Resolve();
  board.ChangePosition(me, caller, POS_FACEUP_ATTACK).NeverOffering(caller).Resolve();
}

TEST(Nordic, TheCallerAnswersNoOtherChangeOfPosition) {
  const std::pair<Position, Position> cases[] = {{POS_FACEDOWN_DEFENSE, POS_FACEUP_DEFENSE},
                                                 {POS_FACEUP_ATTACK, POS_FACEUP_DEFENSE}};
  for (auto [from, to] : cases) {
    Board board;
    Card caller = board.Place(me, LOCATION_MZONE, kCaller, {.position = from});
    board.Place(me, LOCATION_DECK, kBeast);
    board.Do(me, [&](const Call&) { Duel::ChangePosition(caller, to); })
        .NeverOffering(caller)
        .Resolve();
  }
}

// ---- The Relic that banishes a monster for a while to destroy a card

// The monster banished for the cost comes back in face-up Attack Position at the End Phase of
// your second turn, counting the turn of the activation.
TEST(Nordic, TheBanisherDestroysAndReturnsItsMonsterAtYourSecondEndPhase) {
  Board board;
  Card banisher = board.Place(me, LOCATION_SZONE, kBanisher);
  Card nordic = board.Place(me, LOCATION_MZONE, kNordic, {.position = POS_FACEUP_DEFENSE});
  Card aesir = board.Place(me, LOCATION_MZONE, kAesir);
  board.Place(me, LOCATION_MZONE, kNordic, kFacedown);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card target = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Activate(banisher).Offering({nordic, aesir}).Choose({nordic}).Choose({target}).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(nordic.IsLocation(LOCATION_REMOVED));
  for (int turn = 0; turn < 2; ++turn) {  // the opponent's End Phase does not count
    board.EndTurn().Resolve();
    EXPECT_TRUE(nordic.IsLocation(LOCATION_REMOVED)) << turn;
  }
  board.EndTurn().Resolve();
  EXPECT_TRUE(nordic.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(nordic.IsPosition(POS_FACEUP_ATTACK));
}

// Activated in an End Phase of yours, that End Phase is not one of the two.
TEST(Nordic, TheBanisherActivatedInYourEndPhaseCountsFromTheNextOne) {
  Board board;
  Card banisher = board.Place(me, LOCATION_SZONE, kBanisher);
  Card nordic = board.Place(me, LOCATION_MZONE, kNordic);
  Card target = board.Place(opponent, LOCATION_MZONE);
  board.EndTurn()
      .RespondWhen([] { return Duel::IsPhase(PHASE_END); }, banisher)
      .Choose({target})
      .Resolve();
  ASSERT_TRUE(nordic.IsLocation(LOCATION_REMOVED));
  while (Duel::GetTurnCount() < 7) {
    board.EndTurn().Resolve();
    EXPECT_TRUE(nordic.IsLocation(LOCATION_REMOVED)) << Duel::GetTurnCount();
  }
  board.EndTurn().Resolve();  // past my second
  EXPECT_TRUE(nordic.IsLocation(LOCATION_MZONE));
}

// The return does not hang on the destruction.
TEST(Nordic, TheBanishersMonsterReturnsEvenWhenItsTargetLeft) {
  Board board;
  Card banisher = board.Place(me, LOCATION_SZONE, kBanisher);
  Card aesir = board.Place(me, LOCATION_MZONE, kAesir);
  Card target = board.Place(opponent, LOCATION_MZONE);
  board.Activate(banisher)
      .Choose({target})
      .Meanwhile([&] { Duel::SendtoHand(target, REASON_EFFECT); })
      .Resolve();
  for (int turn = 0; turn < 3; ++turn) board.EndTurn().Resolve();
  EXPECT_TRUE(aesir.IsLocation(LOCATION_MZONE));
}

// Applied by another card, the activation paid no cost: it destroys nothing and brings back
// nothing, not even the monster of an earlier activation, which comes back once, in its own time.
TEST(Nordic, TheBanisherReturnsOnlyWhatItsOwnCostBanished) {
  Board board;
  Card banisher = board.Place(me, LOCATION_SZONE, kBanisher);
  Card nordic = board.Place(me, LOCATION_MZONE, kNordic);
  Card first = board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_MZONE);
  board.Activate(banisher).Choose({first}).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();  // my next turn: the monster comes back at its End Phase

  Card copier = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Ignition(copier, LOCATION_MZONE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(banisher.GetActivateEffect().GetTarget())
      .SetOperation(banisher.GetActivateEffect().GetOperation())
      .Register();
  board.Activate(copier).Choose({second}).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(nordic.IsLocation(LOCATION_MZONE));
  board.Banish(me, nordic).Resolve();
  for (int turn = 0; turn < 4; ++turn) board.EndTurn().Resolve();
  EXPECT_TRUE(nordic.IsLocation(LOCATION_REMOVED));
}

// A monster that left banishment before its return is no longer the one that the cost banished.
TEST(Nordic, TheBanishersMonsterThatLeftBanishmentStaysWhereItGoes) {
  Board board;
  Card banisher = board.Place(me, LOCATION_SZONE, kBanisher);
  Card nordic = board.Place(me, LOCATION_MZONE, kNordic);
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(banisher).Resolve();
  board
      .Do(opponent,
          [&](const Call&) {
            Duel::SendtoHand(nordic, REASON_EFFECT);
            Duel::Remove(nordic, POS_FACEUP, REASON_EFFECT);
          })
      .Resolve();
  for (int turn = 0; turn < 4; ++turn) board.EndTurn().Resolve();
  EXPECT_TRUE(nordic.IsLocation(LOCATION_REMOVED));
}

TEST(Nordic, TheBanisherNeedsAFaceupNordicOrAesirOfYourOwn) {
  Board board;
  Card banisher = board.Place(me, LOCATION_SZONE, kBanisher);
  board.Place(me, LOCATION_MZONE, kNordic, kFacedown);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Place(opponent, LOCATION_MZONE, kNordic);
  EXPECT_FALSE(board.CanActivate(banisher));
}

// ---- The monster that leaves two Tokens

// The Tokens are asked for as Level 3 EARTH Beasts with 0 ATK and DEF; two of them or none.
TEST(Nordic, TheTokenMakerLeavesTwoBeastTokensWhenDestroyedByBattle) {
  struct Case {
    bool (*lock)(Effect, Card);
    int free_zones;
    bool made;
  };
  const Case cases[] = {
      {nullptr, 2, true},
      {nullptr, 1, false},
      {[](Effect, Card c) { return c.IsRace(RACE_BEAST); }, 2, false},
      {[](Effect, Card c) { return !c.IsRace(RACE_BEAST); }, 2, true},
      {[](Effect, Card c) { return !c.IsLevel(3); }, 2, true},
      {[](Effect, Card c) { return !c.IsAttribute(ATTRIBUTE_EARTH); }, 2, true},
      {[](Effect, Card c) { return c.IsAttackAbove(1) || c.IsDefenseAbove(1); }, 2, true},
      {[](Effect, Card c) { return !c.IsSetCard(SET_NORDIC_BEAST); }, 2, true},
      {[](Effect, Card c) { return c.IsSetCard(SET_NORDIC_BEAST); }, 2, false},
  };
  for (const Case& test : cases) {
    Board board({.turn_player = opponent});
    if (test.lock) board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget(test.lock);
    Card maker = board.Place(me, LOCATION_MZONE, kTokenMaker, {.position = POS_FACEUP_DEFENSE});
    board.Fill(me, LOCATION_MZONE, 5 - test.free_zones);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, maker).Resolve();
    Group tokens = Duel::GetMatchingGroup(
        Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kToken); }));
    EXPECT_EQ(tokens.size(), test.made ? 2 : 0) << test.free_zones;
    for (Card token : tokens) EXPECT_TRUE(token.IsSetCard(SET_NORDIC_BEAST));
  }

  Board effect;
  Card maker = effect.Place(me, LOCATION_MZONE, kTokenMaker);
  effect.Destroy(opponent, maker).NeverOffering(maker).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
}

// ---- The guard that draws the attacks

TEST(Nordic, TheGuardDrawsTheAttacksOfTheOpponent) {
  Board board({.turn_player = opponent});
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Card nordic = board.Place(me, LOCATION_MZONE, kNordic);
  Card plain = board.Place(me, LOCATION_MZONE);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card::AttackTargets targets = attacker.GetAttackableTarget();
  EXPECT_TRUE(targets.monsters.IsContains(guard));
  EXPECT_TRUE(targets.monsters.IsContains(plain));
  EXPECT_FALSE(targets.monsters.IsContains(nordic));
}

// It stays while another face-up Nordic monster is on either field, and goes once none is.
TEST(Nordic, TheGuardDestroysItselfWithoutAnotherFaceupNordic) {
  struct Case {
    Player side;
    Position position;
    bool stays;
  };
  const Case cases[] = {{me, POS_FACEUP_ATTACK, true},
                        {opponent, POS_FACEUP_ATTACK, true},
                        {me, POS_FACEDOWN_DEFENSE, false}};
  for (const Case& test : cases) {
    Board board;
    Card guard = board.Place(me, LOCATION_MZONE, kGuard);
    Card other = board.Place(test.side, LOCATION_MZONE, kNordic, {.position = test.position});
    board.Settle().Resolve();
    EXPECT_EQ(guard.IsLocation(LOCATION_MZONE), test.stays) << test.side.Index();
    if (!test.stays) continue;
    board.SendToGrave(me, other).Resolve();
    EXPECT_TRUE(guard.IsLocation(LOCATION_GRAVE));
  }
}

// ---- The bridge to the Aesir

class Bridge : public ::testing::Test {
 protected:
  // A Nordic Link monster whose effect banishes the given cards.
  Card NordicLink(Player player, std::function<Group()> banished) {
    Card link =
        board.Place(player, LOCATION_MZONE,
                    {.type = TYPE_EFFECT | TYPE_LINK, .setcodes = {SET_NORDIC}, .level = 2});
    Ignition(link, LOCATION_MZONE)
        .SetOperation(
            [banished](const Call&) { Duel::Remove(banished(), POS_FACEUP, REASON_EFFECT); })
        .Register();
    return link;
  }

  Board board;
  Card bridge = board.Place(me, LOCATION_MZONE, kBridge);
  Card aesir = board.Place(me, LOCATION_EXTRA, kAesir);
};

// Two from the Deck and one face-up from the field, Levels totalling 10; then an Aesir.
TEST_F(Bridge, BanishedByANordicLinkItSendsThreeForAnAesir) {
  Card four = board.Place(me, LOCATION_MZONE, kNordic);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .setcodes = {SET_NORDIC}, .level = 2},
              kFacedown);
  Card three =
      board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_NORDIC}, .level = 1});
  Card another =
      board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_NORDIC}, .level = 5});
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .level = 3});
  Card link = NordicLink(me, [this] { return Group(bridge); });
  board.Activate(link).Trigger(bridge).Choose({four, three, another}).Resolve();
  for (Card sent : {four, three, another}) EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(aesir.IsLocation(LOCATION_MZONE));
}

// Three from the Deck, or a face-down monster from the field, make no valid choice.
TEST_F(Bridge, ThreeFromTheDeckOrAFacedownMonsterAreNoChoice) {
  board.Place(me, LOCATION_MZONE, kNordic, kFacedown);
  board.Place(me, LOCATION_DECK, kNordic);
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_NORDIC}, .level = 3});
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_NORDIC}, .level = 3});
  Card link = NordicLink(me, [this] { return Group(bridge); });
  board.Activate(link).NeverOffering(bridge).Resolve();
}

// Not banished by a non-Link monster's effect, by a Link monster of another archetype, nor
// together with another card.
TEST(Nordic, TheBridgeAnswersOnlyItsOwnBanishmentByANordicLinksEffect) {
  struct Case {
    CardType type;
    Archetype archetype;
    bool together;
  };
  const Case cases[] = {
      {TYPE_XYZ, SET_NORDIC, false}, {TYPE_LINK, SET_AESIR, false}, {TYPE_LINK, SET_NORDIC, true}};
  for (const Case& test : cases) {
    Board board;
    Card bridge = board.Place(me, LOCATION_MZONE, kBridge);
    board.Place(me, LOCATION_EXTRA, kAesir);
    board.Place(me, LOCATION_MZONE, kNordic);
    board.Fill(me, LOCATION_DECK, 2, {.type = TYPE_EFFECT, .setcodes = {SET_NORDIC}, .level = 3});
    Group banished = test.together ? bridge + board.Place(me, LOCATION_GRAVE) : Group(bridge);
    Card user =
        board.Place(me, LOCATION_MZONE,
                    {.type = TYPE_EFFECT | test.type, .setcodes = {test.archetype}, .level = 2});
    Ignition(user, LOCATION_MZONE)
        .SetOperation([=](const Call&) { Duel::Remove(banished, POS_FACEUP, REASON_EFFECT); })
        .Register();
    board.Activate(user).NeverOffering(bridge).Resolve();
    EXPECT_TRUE(bridge.IsLocation(LOCATION_REMOVED));
  }
}

// Once per duel, after the opponent sent an Aesir monster of yours to the Graveyard: an Aesir of
// another name than those in your Graveyard.
TEST(Nordic, TheBridgeRevivesAnAesirOncePerDuel) {
  Board board;
  Card bridge = board.Place(me, LOCATION_GRAVE, kBridge);
  Card second = board.Place(me, LOCATION_GRAVE, kBridge);
  Plain named = kAesir;
  named.code = 900100;
  Card fallen = board.Place(me, LOCATION_MZONE, named);
  Card namesake = board.Place(me, LOCATION_EXTRA, named);
  Card other = board.Place(me, LOCATION_EXTRA, kAesir);
  board.Destroy(opponent, fallen).By(me).Trigger(bridge).Offering({other}).Resolve();
  EXPECT_TRUE(bridge.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(namesake.IsLocation(LOCATION_EXTRA));

  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Place(me, LOCATION_EXTRA, kAesir);
  board.Destroy(opponent, other).NeverOffering(second).Resolve();
}

TEST(Nordic, TheBridgeDoesNotAnswerYourOwnEffect) {
  Board board;
  Card bridge = board.Place(me, LOCATION_GRAVE, kBridge);
  Card fallen = board.Place(me, LOCATION_MZONE, kAesir);
  board.Place(me, LOCATION_EXTRA, kAesir);
  board.Destroy(me, fallen).NeverOffering(bridge).Resolve();
}

// What the search adds, what the caller calls and what the bridge sends and summons are chosen at
// resolution and declared for no player: here the cards are the opponent's.
TEST(Nordic, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card search = board.Place(opponent, LOCATION_SZONE, kSearch);
    board.Place(opponent, LOCATION_DECK, kBeast);
    board.Activate(search)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_MZONE, kCaller, {.position = POS_FACEUP_DEFENSE});
    board.Place(opponent, LOCATION_DECK, kBeast);
    board.Reposition(caller)
        .Trigger(caller)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card bridge = board.Place(opponent, LOCATION_MZONE, kBridge);
    board.Place(opponent, LOCATION_EXTRA, kAesir);
    Card four = board.Place(opponent, LOCATION_MZONE, kNordic);
    Card one = board.Place(opponent, LOCATION_DECK,
                           {.type = TYPE_EFFECT, .setcodes = {SET_NORDIC}, .level = 1});
    Card five = board.Place(opponent, LOCATION_DECK,
                            {.type = TYPE_EFFECT, .setcodes = {SET_NORDIC}, .level = 5});
    Card link =
        board.Place(opponent, LOCATION_MZONE,
                    {.type = TYPE_EFFECT | TYPE_LINK, .setcodes = {SET_NORDIC}, .level = 2});
    Ignition(link, LOCATION_MZONE)
        .SetOperation([bridge](const Call&) { Duel::Remove(bridge, POS_FACEUP, REASON_EFFECT); })
        .Register();
    board.Activate(link)
        .Trigger(bridge)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 3, PLAYER_0, LOCATION_DECK | LOCATION_MZONE);
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA);
        })
        .Choose({four, one, five})
        .Resolve();
  }
  Board board;
  Card bridge = board.Place(opponent, LOCATION_GRAVE, kBridge);
  Card fallen = board.Place(opponent, LOCATION_MZONE, kAesir);
  board.Place(opponent, LOCATION_EXTRA, kAesir);
  board.Destroy(me, fallen)
      .By(opponent)
      .Trigger(bridge)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
      .ChooseAny()
      .Resolve();
}

// The two Tokens are declared for no player and their summon for the token maker's player: here
// the opponent.
TEST(Nordic, TheTokenMakersTokensAreDeclaredForNoPlayer) {
  Board board;
  Card maker = board.Place(opponent, LOCATION_MZONE, kTokenMaker, {.position = POS_FACEUP_DEFENSE});
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, maker)
      .Forced(maker)
      .Inspect([] { ExpectDeclaredTokens(1, 2, PLAYER_0, opponent); })
      .Resolve();
}

}  // namespace
