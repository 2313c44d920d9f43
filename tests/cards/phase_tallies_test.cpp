/*
 * Plays cards with phase-bound effects through a simulated duel and checks life points, zones,
 * statistics and prompts. The tests put cards straight into zones of a Board, move the duel on
 * with calls such as EndTurn, ToBattlePhase or Attack, script the prompts they expect on the
 * returned play, and finish it with Resolve before reading the result. A Meanwhile callback
 * changes the duel between a trigger and its resolution, which separates costs already paid from
 * effects that still need their card. Three fixtures share a board and a few cards among their
 * tests; the other tests build their own.
 */
#include <algorithm>

#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSwitch = 10035717;
constexpr Passcode kRefund = 14318794;
constexpr Passcode kPeek = 16227556;
constexpr Passcode kBinder = 17874674;
constexpr Passcode kSlimes = 21770260;
constexpr Passcode kChampion = 24181936;
constexpr Passcode kToll = 24294108;
constexpr Passcode kMuster = 25578802;
constexpr Passcode kReplenish = 30353551;

// For Spell and Trap cards that should already be working when the test starts. Tests that
// activate the card themselves leave it out.
constexpr Lying kFaceup = {.position = POS_FACEUP};

TEST(PhaseTallies, TheTollClearsBothFieldZonesAndChargesWhoeverIsInTheirStandbyPhase) {
  Board board;
  Card toll = board.Place(me, LOCATION_HAND, kToll);
  Card mine = board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  Card theirs = board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  // The toll starts in the hand because clearing the Field Zones belongs to the resolution of its
  // activation; placed face-up it would have nothing to resolve.
  board.Activate(toll).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));

  // The board starts in my turn, so this EndTurn runs into the opponent's Standby Phase and the
  // next one into mine. Checking both totals each time shows that only the turn player is charged:
  // 8000 - 500 = 7500.
  board.EndTurn().Forced(toll).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.EndTurn().Forced(toll).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
}

TEST(PhaseTallies, TheTollCanBeActivatedWithEmptyFieldZonesAndChargesNothingOnceGone) {
  Board board;
  Card toll = board.Place(me, LOCATION_HAND, kToll);
  board.Activate(toll).Resolve();
  EXPECT_TRUE(toll.IsLocation(LOCATION_SZONE));
  // The trigger is already waiting when the toll is destroyed. The total stays at 8000, so the
  // charge depends on the card still being there at resolution.
  board.EndTurn().Forced(toll).Meanwhile([&] { Duel::Destroy(toll, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(PhaseTallies, ThePeekShowsARandomCardOfTheOpponentsHandInTheirStandbyPhaseForItsPrice) {
  Board board;
  Card peek = board.Place(me, LOCATION_SZONE, kPeek, kFaceup);
  Card secret = board.Place(opponent, LOCATION_HAND);
  board.EndTurn().Trigger(peek).Resolve();
  // The price is 500 life points, paid by the peek's controller and not by the player whose card
  // is shown.
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_TRUE(board.WasShown(secret, me));
  // Not in its controller's own Standby Phase.
  board.EndTurn().NeverOffering(peek).Resolve();
}

TEST(PhaseTallies, ThePeekMayBeDeclinedAndNeedsACardInTheOpponentsHand) {
  {
    Board board;
    Card peek = board.Place(me, LOCATION_SZONE, kPeek, kFaceup);
    Card secret = board.Place(opponent, LOCATION_HAND);
    // The 500 is the price of using the effect, so declining it leaves 8000 and shows nothing.
    board.EndTurn().Decline(peek).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8000);
    EXPECT_FALSE(board.WasShown(secret));
  }
  {
    // With an empty Deck the opponent cannot draw at the start of their turn, so their hand is
    // still empty when the Standby Phase comes and the peek has nothing to show.
    Board board({.deck = 0});
    Card peek = board.Place(me, LOCATION_SZONE, kPeek, kFaceup);
    board.Place(me, LOCATION_DECK);
    board.EndTurn().NeverOffering(peek).Resolve();
  }
}

TEST(PhaseTallies, ThePeeksOwnerIsTheOneWhoLooks) {
  // Starting in the opponent's turn makes the first EndTurn lead into my Standby Phase, which is
  // the opposing one for a peek that the opponent controls.
  Board board({.turn_player = opponent});
  Card peek = board.Place(opponent, LOCATION_SZONE, kPeek, kFaceup);
  Card secret = board.Place(me, LOCATION_HAND);
  board.EndTurn().Trigger(peek).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_TRUE(board.WasShown(secret, opponent));
}

TEST(PhaseTallies, ThePeekShowsNothingOnceItHasLeft) {
  Board board({.turn_player = opponent});
  Card peek = board.Place(opponent, LOCATION_SZONE, kPeek, kFaceup);
  Card secret = board.Place(me, LOCATION_HAND);
  board.EndTurn().Trigger(peek).Meanwhile([&] { Duel::Destroy(peek, REASON_EFFECT); }).Resolve();
  // The price was paid when the effect was used and is not given back, although the peek is
  // destroyed and the look never happens.
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_FALSE(board.WasShown(secret, opponent));
}

TEST(PhaseTallies, TheSwitchSwapsAMachineOrWarriorsStatisticsUntilTheNextTurnsEnd) {
  // The switch works in its controller's Standby Phase, so the duel starts in the opponent's turn
  // and one EndTurn gets there.
  Board board({.turn_player = opponent});
  Card swap = board.Place(me, LOCATION_SZONE, kSwitch, kFaceup);
  Card machine =
      board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE, .attack = 1800, .defense = 1000});
  board.EndTurn().Trigger(swap).Resolve();
  // Using the switch costs 700: 8000 - 700 = 7300. The machine goes from 1800/1000 to 1000/1800.
  EXPECT_EQ(Duel::GetLP(me), 7300);
  EXPECT_EQ(machine.GetAttack(), 1000);
  EXPECT_EQ(machine.GetDefense(), 1800);
  board.EndTurn().Resolve();
  EXPECT_EQ(machine.GetAttack(), 1000);
  // This EndTurn passes the end of the opponent's turn, where the swap expires, and reaches my
  // next Standby Phase. The new offer is declined because a second swap would hide whether the
  // first had ended.
  board.EndTurn().Decline(swap).Resolve();
  EXPECT_EQ(machine.GetAttack(), 1800);
  EXPECT_EQ(machine.GetDefense(), 1000);
}

TEST(PhaseTallies, TheSwitchTakesOnlyAFaceupMachineOrWarriorWithDefenseOfItsController) {
  struct Case {
    Race race;
    Player side;
    // Link Monsters have no DEF, so there is nothing to swap even if the race fits.
    bool link;
    bool offered;
  };
  // One accepted case, then three that each break a single condition: a wrong race, a Machine on
  // the opponent's side, and a Machine without DEF.
  for (Case c : {Case{RACE_WARRIOR, me, false, true}, Case{RACE_FIEND, me, false, false},
                 Case{RACE_MACHINE, opponent, false, false}, Case{RACE_MACHINE, me, true, false}}) {
    Board board({.turn_player = opponent});
    Card swap = board.Place(me, LOCATION_SZONE, kSwitch, kFaceup);
    if (c.link) {
      board.Place(me, LOCATION_MZONE,
                  {.type = TYPE_LINK | TYPE_EFFECT,
                   .race = c.race,
                   .level = 1,
                   .markers = LINK_MARKER_TOP});
    } else {
      board.Place(c.side, LOCATION_MZONE, {.race = c.race});
    }
    if (c.offered) {
      // Declining proves that the offer was made without bringing a swap into the test.
      board.EndTurn().Decline(swap).Resolve();
    } else {
      board.EndTurn().NeverOffering(swap).Resolve();
    }
  }
}

TEST(PhaseTallies, TheSwitchedValuesAreThoseReadAtResolution) {
  Board board({.turn_player = opponent});
  Card swap = board.Place(me, LOCATION_SZONE, kSwitch, kFaceup);
  // No race is given, yet the switch accepts this monster, so the default race of a placed monster
  // has to remain one that the switch takes.
  Card warrior = board.Place(me, LOCATION_MZONE, {.attack = 1800, .defense = 1000});
  board.EndTurn()
      .Trigger(swap)
      .Meanwhile(
          [&] { SingleEffect(warrior, EFFECT_UPDATE_ATTACK).SetValue(200).RegisterOn(warrior); })
      .Resolve();
  // The extra 200 arrives while the swap is waiting, so it reads 1800 + 200 = 2000 ATK and 1000
  // DEF. Values read at activation would have given 1800 DEF. The ATK is set to 1000 outright, and
  // the earlier 200 is not added again.
  EXPECT_EQ(warrior.GetAttack(), 1000);
  EXPECT_EQ(warrior.GetDefense(), 2000);
}

TEST(PhaseTallies, TheSwitchDoesNothingOnceTheMonsterIsFacedown) {
  Board board({.turn_player = opponent});
  Card swap = board.Place(me, LOCATION_SZONE, kSwitch, kFaceup);
  Card warrior = board.Place(me, LOCATION_MZONE, {.attack = 1800, .defense = 1000});
  board.EndTurn()
      .Trigger(swap)
      .Meanwhile([&] { Duel::ChangePosition(warrior, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again so that its ATK can be read. It is still 1800, so the swap was dropped
  // and not merely held back while the monster was face-down. The 700 stays paid.
  Duel::ChangePosition(warrior, POS_FACEUP_ATTACK);
  EXPECT_EQ(warrior.GetAttack(), 1800);
  EXPECT_EQ(Duel::GetLP(me), 7300);
}

TEST(PhaseTallies, TheMusterServesEitherPlayerInTheirOwnEndPhaseOncePerTurn) {
  Board board;
  Card muster = board.Place(me, LOCATION_SZONE, kMuster, kFaceup);
  Card mine = board.Place(me, LOCATION_HAND);
  Card second = board.Place(me, LOCATION_HAND);
  Card theirs = board.Place(opponent, LOCATION_HAND);
  // Two monsters in my hand qualify, but one offer is answered and the second monster stays where
  // it is, which is the once per turn limit at work.
  board.EndTurn().Trigger(muster).Choose(mine).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  board.EndTurn().By(opponent).Trigger(muster).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(theirs.IsControler(opponent));
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
}

// The summon from the hand and the breeder's Token are declared for no player, also when the
// opponent uses the card; the breeder's summon is its player's.
TEST(PhaseTallies, TheMustersSummonAndTheBreedersTokenAreDeclaredForNoPlayer) {
  {
    Board board;
    // The breeder is the opponent's, so the first EndTurn already reaches its controller's Standby
    // Phase. The declaration is read in Inspect, as part of the play, and not from the finished
    // board.
    Card breeder = board.Place(opponent, LOCATION_SZONE, kSlimes, kFaceup);
    board.EndTurn()
        .Forced(breeder)
        .Inspect([] { ExpectDeclaredTokens(1, 1, PLAYER_0, opponent); })
        .Resolve();
  }
  // The duel starts in the opponent's turn so that the End Phase reached is theirs, and the
  // opponent is the one who uses my card.
  Board board({.turn_player = opponent});
  Card muster = board.Place(me, LOCATION_SZONE, kMuster, kFaceup);
  board.Place(opponent, LOCATION_HAND);
  board.EndTurn()
      .By(opponent)
      .Trigger(muster)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
      .Resolve();
}

TEST(PhaseTallies, TheMusterTakesOnlyALevelFourNormalMonster) {
  // Plain{} has to stand for a Level 4 Normal Monster, since it is the accepted case. Levels 3 and
  // 5 enclose the limit from both sides, and the last row changes just the type.
  for (auto [plain, offered] : {std::pair(Plain{}, true),
                                {Plain{.level = 3}, false},
                                {Plain{.level = 5}, false},
                                {Plain{.type = TYPE_EFFECT}, false}}) {
    Board board;
    Card muster = board.Place(me, LOCATION_SZONE, kMuster, kFaceup);
    Card monster = board.Place(me, LOCATION_HAND, plain);
    if (offered) {
      board.EndTurn().Decline(muster).Resolve();
      EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
    } else {
      board.EndTurn().NeverOffering(muster).Resolve();
    }
  }
}

TEST(PhaseTallies, TheMusterSummonsEvenIfItLeftTheField) {
  Board board;
  Card muster = board.Place(me, LOCATION_SZONE, kMuster, kFaceup);
  Card mine = board.Place(me, LOCATION_HAND);
  board.EndTurn()
      .Trigger(muster)
      .Meanwhile([&] { Duel::Destroy(muster, REASON_EFFECT); })
      .Resolve();
  // Unlike the toll and the peek, the muster does not need to be on the field at resolution: once
  // used, its summon goes through.
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
}

// Makes the payment inside an effect that the given player resolves, so it counts as a cost paid
// during the duel. The play is finished before returning, so consecutive calls leave their
// payments in call order.
void Pay(Board& board, Player player, int amount) {
  board.Do(player, [=](const Call&) { Duel::PayLPCost(player, amount); }).Resolve();
}

TEST(PhaseTallies, TheRefundReturnsHalfOfEachCostOfTheLastTurnOneAtATimeInOrder) {
  Board board;
  Card refund = board.Place(me, LOCATION_SZONE, kRefund, kFaceup);
  // The watcher's callback and the test both own the list, so it stays valid for as long as either
  // of them holds it.
  auto gains = std::make_shared<std::vector<int>>();
  // Watches from a banished card that takes no part in the test. It stores the amount of each
  // recovery separately, which the life totals alone could not show.
  DuelWatcher(board.Place(me, LOCATION_REMOVED), EVENT_RECOVER)
      .SetOperation([gains](const Call& call) { gains->push_back(call.ev); })
      .RegisterFor(PLAYER_0);
  // 301 is odd on purpose: its half is rounded up to 151.
  for (int cost : {1000, 500, 301}) Pay(board, me, cost);
  board.EndTurn().Resolve();
  Pay(board, me, 600);  // in the opponent's turn: not refunded
  board.EndTurn().Forced(refund).Resolve();
  // The list is what proves separate refunds. Halving the sum 1801 at once and rounding up would
  // also give 901, so the life total cannot tell the two apart.
  EXPECT_EQ(*gains, (std::vector<int>{500, 250, 151}));
  // 8000 - 1801 - 600 + 901 = 6500.
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1801 - 600 + 901);
  // The record of that turn is spent: the next Standby Phase refunds nothing.
  board.EndTurn().Resolve();
  // Nothing was paid in my latest turn, and the older costs must not come back.
  board.EndTurn().NeverOffering(refund).Resolve();
  EXPECT_EQ(gains->size(), 3u);
}

TEST(PhaseTallies, ACopyActivatedAfterThePaymentsStillRefundsThem) {
  Board board;
  // Not face-up yet: the payment below is made while this card is inactive, so the record of costs
  // cannot depend on an active refund.
  Card refund = board.Place(me, LOCATION_SZONE, kRefund);
  Pay(board, me, 1000);
  board.EndTurn().Resolve();
  board.Activate(refund).Resolve();
  board.EndTurn().Forced(refund).Resolve();
  // 8000 - 1000 + 500 = 7500.
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

TEST(PhaseTallies, TheRefundIsItsControllersAndLeavesTheOpponentsCostsAlone) {
  Board board({.turn_player = opponent});
  Card refund = board.Place(opponent, LOCATION_SZONE, kRefund, kFaceup);
  Pay(board, opponent, 1000);
  board.EndTurn().Resolve();
  Pay(board, me, 2000);
  board.EndTurn().Forced(refund).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_EQ(Duel::GetLP(me), 6000);
}

TEST(PhaseTallies, TheRefundGivesNothingOnceItHasLeft) {
  Board board;
  Card refund = board.Place(me, LOCATION_SZONE, kRefund, kFaceup);
  Pay(board, me, 1000);
  board.EndTurn().Resolve();
  board.EndTurn().Forced(refund).Meanwhile([&] { Duel::Destroy(refund, REASON_EFFECT); }).Resolve();
  // The refund is lost with the card: 8000 - 1000 and nothing back.
  EXPECT_EQ(Duel::GetLP(me), 7000);
}

// Gives every Replenish test an active trap and a way to lose monsters in battle. The board is
// declared first because the cards below are placed on it while the fixture is being built.
class Replenish : public testing::Test {
 protected:
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kReplenish, kFaceup);
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 2000});

  // A Normal Monster of Level 1, small enough to count for the trap.
  Card Small() { return board.Place(me, LOCATION_MZONE, {.level = 1, .attack = 100}); }
  // Attacks into the 2000 ATK wall, so a monster with 100 ATK is destroyed and its controller
  // loses 1900. Two such losses still leave me well above zero.
  void Lose(Card monster) { board.Attack(monster, wall).Resolve(); }
};

TEST_F(Replenish, EachSmallNormalMonsterLostInBattleIsReplacedFromTheDeck) {
  Card first = Small(), second = Small();
  // The reserves are Level 2, the highest Level these tests show being accepted; Level 3 is
  // refused further down.
  Group reserves = board.Fill(me, LOCATION_DECK, 2, {.level = 2});
  Lose(first);
  Lose(second);
  board.EndTurn().Forced(trap).Resolve();
  for (Card c : reserves) EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
}

TEST_F(Replenish, WhatFindsNoRoomGoesToTheGraveyard) {
  Card first = Small(), second = Small();
  Group reserves = board.Fill(me, LOCATION_DECK, 2, {.level = 1});
  Lose(first);
  Lose(second);
  // Must come after the battles: the two small monsters occupied zones until then. Four more
  // monsters leave one of the five zones free, so of the two cards due one is chosen for the field
  // and the other is sent to the Graveyard.
  board.Fill(me, LOCATION_MZONE, 4, {.level = 8});
  board.EndTurn().Forced(trap).Choose({reserves[1]}).Resolve();
  EXPECT_TRUE(reserves[1].IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(reserves[0].IsLocation(LOCATION_GRAVE));
}

TEST_F(Replenish, OnlySmallNormalMonstersCountAndOnlyTheirControllersCount) {
  // Each of these two fails one condition: the first has the right Level but is an Effect Monster,
  // the second is Normal but Level 3. The Deck holds valid reserves, so their absence cannot
  // explain the missing offer.
  Card effect = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .level = 1, .attack = 100});
  Card third = board.Place(me, LOCATION_MZONE, {.level = 3, .attack = 100});
  board.Fill(me, LOCATION_DECK, 2, {.level = 1});
  Lose(effect);
  Lose(third);
  board.EndTurn().NeverOffering(trap).Resolve();
}

TEST_F(Replenish, ABattleThatDestroysBothCountsForEachPlayer) {
  Card mine = Small();
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.level = 1, .attack = 100, .defense = 100});
  Card reserve = board.Place(me, LOCATION_DECK, {.level = 1});
  Card their_reserve = board.Place(opponent, LOCATION_DECK, {.level = 1});
  // Both monsters have 100 ATK and destroy each other. The trap replaces its controller's loss,
  // while the opponent's reserve stays in the Deck.
  board.Attack(mine, theirs).Resolve();
  board.EndTurn().Forced(trap).Resolve();
  EXPECT_TRUE(reserve.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(their_reserve.IsLocation(LOCATION_MZONE));
}

TEST_F(Replenish, UnderTheOneAtATimeRuleTwoLossesDoNotTriggerIt) {
  // Forbids me to Special Summon two or more monsters at once. Two losses would need two summons
  // together, so the trap is not offered at all, not even for one.
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  Card first = Small(), second = Small();
  board.Fill(me, LOCATION_DECK, 2, {.level = 1});
  Lose(first);
  Lose(second);
  board.EndTurn().NeverOffering(trap).Resolve();
}

TEST_F(Replenish, NothingIsSummonedOnceTheTrapHasLeft) {
  Lose(Small());
  Card reserve = board.Place(me, LOCATION_DECK, {.level = 1});
  board.EndTurn().Forced(trap).Meanwhile([&] { Duel::Destroy(trap, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(reserve.IsLocation(LOCATION_DECK));
}

TEST_F(Replenish, TheCountEndsWithTheTurn) {
  Card first = Small();
  Card reserve = board.Place(me, LOCATION_DECK, {.level = 1});
  // A second candidate stays in the Deck after the first is summoned, so the silence in the next
  // End Phase comes from the count having ended and not from a lack of reserves.
  board.Place(me, LOCATION_DECK, {.level = 1});
  Lose(first);
  board.EndTurn().Forced(trap).Choose({reserve}).Resolve();
  board.EndTurn().NeverOffering(trap).Resolve();
}

TEST(PhaseTallies, TheBreederMakesATokenInEachOfItsControllersStandbyPhases) {
  Board board({.turn_player = opponent});
  Card breeder = board.Place(me, LOCATION_SZONE, kSlimes, kFaceup);
  board.EndTurn().Forced(breeder).Resolve();
  Group tokens = Duel::GetFieldGroup(me, LOCATION_MZONE, LOCATION_NONE);
  // ASSERT stops the test here, because the lines below read the first card of the group and need
  // it to exist.
  ASSERT_EQ(tokens.size(), 1u);
  Card token = tokens.GetFirst();
  EXPECT_TRUE(token.IsCode(TOKEN_SLIME));
  EXPECT_TRUE(token.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_EQ(token.GetAttack(), 500);
  // The opponent's Standby Phase: no trigger, and still a single Token.
  board.EndTurn().NeverOffering(breeder).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE, LOCATION_NONE), 1);
}

TEST(PhaseTallies, TheBreederMakesNoTokenWithoutRoomOrOnceGone) {
  {
    Board board({.turn_player = opponent});
    Card breeder = board.Place(me, LOCATION_SZONE, kSlimes, kFaceup);
    // All five zones are taken. The trigger is mandatory and still goes on the chain, but its
    // resolution adds no Token.
    board.Fill(me, LOCATION_MZONE, 5);
    board.EndTurn().Forced(breeder).Resolve();
    EXPECT_TRUE(Duel::GetFieldGroup(me, LOCATION_MZONE, LOCATION_NONE)
                    .Filter([](Card c) { return c.IsCode(TOKEN_SLIME); })
                    .empty());
  }
  {
    Board board({.turn_player = opponent});
    Card breeder = board.Place(me, LOCATION_SZONE, kSlimes, kFaceup);
    board.EndTurn()
        .Forced(breeder)
        .Meanwhile([&] { Duel::Destroy(breeder, REASON_EFFECT); })
        .Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE, LOCATION_NONE), 0);
  }
}

TEST(PhaseTallies, TheBreedersControllerSummonsNothingElse) {
  Board board;
  board.Place(me, LOCATION_SZONE, kSlimes, kFaceup);
  Card hand = board.Place(me, LOCATION_HAND);
  Card facedown = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanSummon(hand));
  // Setting is still allowed: the breeder bars Normal Summons, Flip Summons and Special Summons,
  // but not putting a monster face-down.
  EXPECT_TRUE(board.CanSet(hand));
  EXPECT_FALSE(board.CanReposition(facedown));
  // The summoning effect itself resolves; it just cannot move the card, which remains in the hand.
  // The same effect works for the opponent below.
  board.SummonByEffect(hand).Resolve();
  EXPECT_TRUE(hand.IsLocation(LOCATION_HAND));
  Card theirs = board.Place(opponent, LOCATION_HAND);
  board.SummonByEffect(theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
}

// The permission is asked for the Token as it is, so a lock on every other monster lets it come.
TEST(PhaseTallies, TheBreedersPermissionIsAskedForTheTokensOwnProperties) {
  Board board({.turn_player = opponent});
  Card breeder = board.Place(me, LOCATION_SZONE, kSlimes, kFaceup);
  Card lock =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
  // Refuses me every monster that is not a Level 1 WATER Aqua with 500 ATK and 500 DEF. If the
  // breeder asked permission with any other values, the lock would refuse the Token and the count
  // would be 0.
  PlayerEffect(lock, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Opponent)
      .SetTarget([](Effect, Card m) {
        return !(m.IsAttribute(ATTRIBUTE_WATER) && m.IsRace(RACE_AQUA) && m.IsLevel(1) &&
                 m.GetAttack() == 500 && m.GetDefense() == 500);
      })
      .Register();
  board.EndTurn().Forced(breeder).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE, LOCATION_NONE), 1);
}

// Picks the moment for RespondWhen, so the trap is activated in the Standby Phase and not at an
// earlier chance to respond.
bool InStandby() { return Duel::GetCurrentPhase() == PHASE_STANDBY; }

// The trap is not face-up yet, since how and when it is activated is what most of these tests
// vary. The foe is an Effect Monster, so there is something to negate.
class Binder : public testing::Test {
 protected:
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBinder);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
};

TEST_F(Binder, ActivatedInTheOpponentsStandbyPhaseItNegatesAtOnceAndOnlyOnce) {
  board.EndTurn().RespondWhen(InStandby, trap).Yes().Choose({foe}).Resolve();
  EXPECT_TRUE(foe.IsDisabled());
  EXPECT_TRUE(trap.IsHasCardTarget(foe));
  // Its bond ends with the turn, and the negation with it.
  board.EndTurn().By(me).Yes().Resolve();
  EXPECT_FALSE(foe.IsDisabled());
  EXPECT_FALSE(trap.IsHasCardTarget(foe));
  // The Yes given in my Standby Phase paid the upkeep: 8000 - 500. The negation itself cost
  // nothing.
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

TEST_F(Binder, ActivatedAtAnyOtherTimeItWaitsForTheOpponentsStandbyPhase) {
  // Activated in my own turn, it negates nothing by itself; the choice comes with the trigger in
  // the opponent's Standby Phase.
  board.Activate(trap).Resolve();
  EXPECT_FALSE(foe.IsDisabled());
  board.EndTurn().Forced(trap).Choose({foe}).Resolve();
  EXPECT_TRUE(foe.IsDisabled());
}

TEST_F(Binder, ANoInTheStandbyPhaseLeavesTheChoiceToItsTrigger) {
  // Refusing at activation does not use up the effect: the mandatory trigger still comes in the
  // same Standby Phase and asks for the target.
  board.EndTurn().RespondWhen(InStandby, trap).No().Forced(trap).Choose({foe}).Resolve();
  EXPECT_TRUE(foe.IsDisabled());
}

TEST_F(Binder, TheNegationEndsWhenTheTrapLeaves) {
  board.Activate(trap).Resolve();
  board.EndTurn().Forced(trap).Choose({foe}).Resolve();
  board.Destroy(opponent, trap).Resolve();
  EXPECT_FALSE(foe.IsDisabled());
}

TEST_F(Binder, ItsUpkeepIsPaidOrItIsDestroyed) {
  for (bool pays : {true, false}) {
    // This board and trap hide the fixture's members of the same names, because each answer needs
    // a fresh duel. It starts in the opponent's turn so that EndTurn reaches my Standby Phase,
    // where the upkeep is due.
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kBinder, kFaceup);
    Play play = board.EndTurn().By(me);
    (pays ? play.Yes() : play.No()).Resolve();
    EXPECT_EQ(trap.IsLocation(LOCATION_SZONE), pays);
    EXPECT_EQ(Duel::GetLP(me), pays ? 7500 : 8000);
  }
}

TEST_F(Binder, AnAlreadyNegatedCardIsNotBound) {
  board.Activate(trap).Resolve();
  board.EndTurn()
      .Forced(trap)
      .Choose({foe})
      .Meanwhile([&] { SingleEffect(foe, EFFECT_DISABLE).RegisterOn(foe); })
      .Resolve();
  // The foe is negated by another effect anyway, so IsDisabled would prove nothing. The missing
  // target link is what shows that the trap did not bind it.
  EXPECT_FALSE(trap.IsHasCardTarget(foe));
}

class Champion : public testing::Test {
 protected:
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kChampion, kFaceup);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000, .defense = 1000});
};

TEST_F(Champion, TheOpponentPicksItsTargetAndItGainsThatMonstersBaseAttackInTheCalculation) {
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 500, .defense = 500});
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 2000});
  board.ToBattlePhase().Trigger(spell).Resolve();
  // The gain is not applied when the spell resolves; it waits for the damage calculation.
  EXPECT_EQ(mine.GetAttack(), 1000);
  board.Attack(mine, strong).Resolve();
  const std::vector<std::string>& log = board.Log();
  // The attack names a target, but the choice has to pass to the opponent, who appears as P2 in
  // the log.
  EXPECT_NE(std::find(log.begin(), log.end(), "P2 chooses the attack target"), log.end());
  EXPECT_TRUE(strong.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(weak.IsLocation(LOCATION_MZONE));
  // In the calculation the attacker has 1000 + 2000 = 3000 against 2000, so the opponent loses
  // 1000. Afterwards it is back at 1000.
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  EXPECT_EQ(mine.GetAttack(), 1000);
}

TEST_F(Champion, ADirectAttackChangesNoAttack) {
  board.ToBattlePhase().Trigger(spell).Resolve();
  board.Attack(mine).Resolve();
  // Without a monster to battle there is no base attack to add, so the plain 1000 goes through.
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

// Turned face-down before its trigger resolves, it gives nothing, even once flipped face-up again.
TEST_F(Champion, TurnedFaceDownItLeavesTheAttackAlone) {
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 2000});
  board.ToBattlePhase()
      .Trigger(spell)
      .Meanwhile([&] { Duel::ChangePosition(spell, POS_FACEDOWN); })
      .Resolve();
  Duel::ChangePosition(spell, POS_FACEUP);
  board.Attack(mine, strong).Resolve();
  // Without the gain it is 1000 against 2000, and my monster is lost.
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
}

// Banished and returned, while the link waits or once it has resolved, the monster is a new card:
// the gain is not its own, and it loses to the stronger monster.
TEST(PhaseTallies, TheChampionsChosenMonsterPutBackIsAnotherMonster) {
  // True banishes the monster between the trigger and its resolution, false after the resolution.
  // Each pass needs its own board, so the fixture is not used.
  for (bool waiting : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kChampion, kFaceup);
    Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000, .defense = 1000});
    Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 2000});
    if (waiting) {
      board.ToBattlePhase().Trigger(spell).Meanwhile([&] { BanishAndReturn(mine); }).Resolve();
    } else {
      board.ToBattlePhase().Trigger(spell).Resolve();
      BanishAndReturn(mine);
    }
    board.Attack(mine, strong).Resolve();
    EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE)) << waiting;
  }
}

TEST_F(Champion, DeclinedItLeavesTheAttackAlone) {
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 2000});
  // Also the counter-check for the tests above: without the spell the same battle is lost.
  board.ToBattlePhase().Decline(spell).Resolve();
  board.Attack(mine, strong).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
}

TEST_F(Champion, OnlyOneCopyChoosesEachTurnAndOnlyInItsControllersTurn) {
  Card second = board.Place(me, LOCATION_SZONE, kChampion, kFaceup);
  // Both are offered together, but once one is used the other is not asked again.
  board.ToBattlePhase().Trigger(second).Resolve();
  board.EndTurn().Resolve();
  board.Place(opponent, LOCATION_MZONE);
  // This is the opponent's Battle Phase. My monster is still face-up, yet neither copy is offered.
  board.ToBattlePhase().NeverOffering(spell).NeverOffering(second).Resolve();
}

TEST_F(Champion, ItTakesOnlyAFaceupMonsterOfItsController) {
  // My one monster is hidden, and the opponent's face-up monster must not serve instead.
  Duel::ChangePosition(mine, POS_FACEDOWN_DEFENSE);
  board.Place(opponent, LOCATION_MZONE);
  board.ToBattlePhase().NeverOffering(spell).Resolve();
}

// Both activations name their phase hint once, as the one mask read in both turns.
TEST(PhaseTallies, TheRefundAndTheReplenishGiveTheirPhaseHintsAsOneMask) {
  for (auto [code, mask] :
       {std::pair{kRefund, TIMING_STANDBY_PHASE}, std::pair{kReplenish, TIMING_END_PHASE}}) {
    // Adds the passcode to a failure message, since both cards pass through the same expectation.
    SCOPED_TRACE(code);
    Board board;
    ExpectHintTimings(board.Place(me, LOCATION_SZONE, code), EFFECT_TYPE_ACTIVATE, LOCATION_NONE,
                      mask, mask);
  }
}

}  // namespace
