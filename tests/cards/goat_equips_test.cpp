#include "board.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT, .deck = 12};
constexpr BoardOptions kTheirTurn = {.mode = DUEL_MODE_GOAT, .turn_player = opponent, .deck = 12};
constexpr Passcode kWall = 504700063, kTributeBlade = 504700068, kBlade = 504700176,
                   kLure = 504700030, kSteal = 504700056, kChain = 504700091;
const Plain kMember = {.setcodes = {Archetype{0x45}}};

Card Top(Player player) { return Duel::GetDecktopGroup(player, 1).GetFirst(); }

Card Equipped(Board& board, Passcode equip, Card monster) {
  Card card = board.Place(me, LOCATION_HAND, equip);
  board.Activate(card).Choose({monster}).Resolve();
  return card;
}

TEST(GoatEquips, TheToDeckEquipsGainAndComeBackOnTopForTheirCost) {
  struct Case {
    Passcode equip;
    int attack, defense, life_points;
  };
  for (auto [equip, attack, defense, life_points] :
       {Case{kWall, 1000, 1800, 7500}, Case{kTributeBlade, 2000, 1000, 8000},
        Case{kBlade, 1700, 1000, 7500}}) {
    SCOPED_TRACE(equip);
    Board board(kGoat);
    Card monster = board.Place(me, LOCATION_MZONE);
    Card fodder = board.Place(me, LOCATION_MZONE);
    Card card = Equipped(board, equip, monster);
    EXPECT_EQ(monster.GetAttack(), attack);
    EXPECT_EQ(monster.GetDefense(), defense);
    Play play = board.Destroy(opponent, card).By(me).Trigger(card);
    if (equip == kTributeBlade) (void)play.Choose({fodder});
    play.Resolve();
    EXPECT_EQ(Top(me), card);
    EXPECT_EQ(Duel::GetLP(me), life_points);
    EXPECT_EQ(fodder.IsLocation(LOCATION_GRAVE), equip == kTributeBlade);
  }
}

TEST(GoatEquips, TheToDeckTriggerWaitsForTheEndOfWhatSentTheCard) {
  Board board(kGoat);
  Card monster = board.Place(me, LOCATION_MZONE);
  Card card = Equipped(board, kBlade, monster);
  board
      .Do(opponent,
          [card](const Call&) {
            Duel::Destroy(card, REASON_EFFECT);
            Duel::Recover(opponent, 100, REASON_EFFECT);
          })
      .By(me)
      .Trigger(card)
      .Resolve();
  EXPECT_EQ(Top(me), card);
}

TEST(GoatEquips, TheToDeckTriggerIsOfferedInTheDamageStep) {
  Board board(kGoat);
  Card monster = board.Place(me, LOCATION_MZONE);
  Card card = Equipped(board, kWall, monster);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(monster, defender).Trigger(card).Resolve();
  EXPECT_EQ(Top(me), card);
}

TEST(GoatEquips, TheToDeckTriggerDoesNothingOnceTheCardHasLeftButKeepsTheCostPaid) {
  Board board(kGoat);
  Card monster = board.Place(me, LOCATION_MZONE);
  Card card = Equipped(board, kBlade, monster);
  board.Destroy(opponent, card)
      .By(me)
      .Trigger(card)
      .Meanwhile([&] { Duel::Remove(card, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

TEST(GoatEquips, TheToDeckTriggerNeedsTheFieldAndACostThatCanBePaid) {
  for (Location from : {LOCATION_HAND, LOCATION_DECK}) {
    Board board(kGoat);
    Card card = board.Place(me, from, kBlade);
    board.SendToGrave(opponent, card).NeverOffering(card).Resolve();
  }
  {
    Board board(kGoat);
    Card monster = board.Place(me, LOCATION_MZONE);
    Card card = Equipped(board, kTributeBlade, monster);
    board.Destroy(opponent, monster).NeverOffering(card).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  }
  Board board(kGoat);
  Card monster = board.Place(me, LOCATION_MZONE);
  Card card = Equipped(board, kWall, monster);
  Duel::SetLP(me, 400);
  board.Destroy(opponent, card).NeverOffering(card).Resolve();
}

TEST(GoatEquips, TheLureWeakensYourMonsterAndDrawsEveryAttackToIt) {
  Board board(kTheirTurn);
  Card lured = board.Place(me, LOCATION_MZONE, {.attack = 1500, .defense = 1500});
  Card other = board.Place(me, LOCATION_MZONE);
  Card card = board.Place(me, LOCATION_SZONE, kLure, {.position = POS_FACEUP});
  board.Equip(card, lured);
  board.Settle().Resolve();
  EXPECT_EQ(lured.GetAttack(), 1000);
  EXPECT_EQ(lured.GetDefense(), 1000);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, lured).Offering({lured}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(GoatEquips, TheLureEquipsOnlyYourOwnMonster) {
  Board board(kGoat);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kLure)));
}

TEST(GoatEquips, TheLureFallsOffAMonsterThatBecomesUnaffectedOrChangesHands) {
  for (bool immune : {true, false}) {
    Board board(kGoat);
    Card monster = board.Place(me, LOCATION_MZONE);
    Card card = Equipped(board, kLure, monster);
    board
        .Do(opponent,
            [&](const Call&) {
              if (immune) {
                board.Affect(monster, EFFECT_IMMUNE_EFFECT, true);
              } else {
                Duel::GetControl(monster, opponent);
              }
            })
        .Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  }
}

TEST(GoatEquips, TheStealTakesControlAndCostsDamageInTheOpponentsStandbyPhases) {
  Board board(kGoat);
  board.Place(me, LOCATION_MZONE, kMember);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card watcher = board.PlaceTargetWatcher(opponent);
  Card card = board.Place(me, LOCATION_HAND, kSteal);
  board.Activate(card).Respond(watcher).Resolve();
  EXPECT_TRUE(theirs.IsControler(me));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7200);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7200);
}

TEST(GoatEquips, TheStealCostsNothingWhileItsMonsterIsUnaffected) {
  Board board(kGoat);
  board.Place(me, LOCATION_MZONE, kMember);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card card = Equipped(board, kSteal, theirs);
  board.Affect(theirs, EFFECT_IMMUNE_EFFECT,
               [](Effect, Effect te) { return te.GetCode() == EVENT_PHASE + PHASE_STANDBY; });
  board.EndTurn().NeverOffering(card).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_TRUE(theirs.IsControler(me));
}

TEST(GoatEquips, TheStealFallsWithoutAFaceupMemberAndTheMonsterGoesBack) {
  Board board(kGoat);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card card = Equipped(board, kSteal, theirs);
  board.ChangePosition(opponent, member, POS_FACEDOWN_DEFENSE).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsControler(opponent));
}

TEST(GoatEquips, TheStealEquipsOnlyAnOpponentsMonster) {
  Board board(kGoat);
  board.Place(me, LOCATION_MZONE, kMember);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSteal)));
}

TEST(GoatEquips, TheChainStopsAttacksAndBurnsTheEquippedMonstersController) {
  struct Case {
    Player controller;
    bool immune;
    int mine, theirs;
  };
  for (auto [controller, immune, mine, theirs] :
       {Case{opponent, false, 8000, 7500}, Case{me, false, 7500, 8000},
        Case{opponent, true, 8000, 8000}}) {
    SCOPED_TRACE(testing::Message() << controller.Index() << immune);
    Board board(kTheirTurn);
    Card monster = board.Place(controller, LOCATION_MZONE);
    Card card = board.Place(me, LOCATION_SZONE, kChain, {.position = POS_FACEUP});
    board.Equip(card, monster);
    if (controller == opponent) {
      EXPECT_FALSE(board.CanAttack(monster));
    }
    if (immune) {
      board.Affect(monster, EFFECT_IMMUNE_EFFECT,
                   [](Effect, Effect te) { return te.GetCode() == EVENT_PHASE + PHASE_STANDBY; });
    }
    board.EndTurn().Resolve();
    EXPECT_EQ(Duel::GetLP(me), mine);
    EXPECT_EQ(Duel::GetLP(opponent), theirs);
  }
}

// The damaged player is fixed as the trigger is activated.
TEST(GoatEquips, TheChainBurnsWhoeverHeldTheMonsterAtActivation) {
  Board board(kTheirTurn);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  Card card = board.Place(me, LOCATION_SZONE, kChain, {.position = POS_FACEUP});
  board.Equip(card, monster);
  board.EndTurn().Meanwhile([&] { Duel::GetControl(monster, me); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(GoatEquips, TheStandbyDamageNeedsTheCardStillThere) {
  for (Passcode equip : {kSteal, kChain}) {
    Board board(kTheirTurn);
    board.Place(me, LOCATION_MZONE, kMember);
    Card monster = board.Place(me, LOCATION_MZONE);
    Card card = board.Place(me, LOCATION_SZONE, equip, {.position = POS_FACEUP});
    board.Equip(card, monster);
    Play play = equip == kSteal ? board.ToMainPhase2() : board.EndTurn();
    if (equip == kSteal) {
      play.Resolve();
      board.EndTurn().Resolve();
      Play next = board.EndTurn();
      (void)next.Meanwhile([&] { Duel::Destroy(card, REASON_EFFECT); });
      next.Resolve();
    } else {
      (void)play.Meanwhile([&] { Duel::Destroy(card, REASON_EFFECT); });
      play.Resolve();
    }
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE)) << equip;
    EXPECT_EQ(Duel::GetLP(me), 8000) << equip;
  }
}

}  // namespace
