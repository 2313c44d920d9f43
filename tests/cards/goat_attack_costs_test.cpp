/*
 * Checks what it costs to attack in a GOAT duel: cards from the Deck, Life Points, or the outcome
 * of a coin call. The tests set up a board, declare an attack and compare what was paid from the
 * Graveyard count or the Life Points. Where a toll is at work, a second monster then shows whether
 * enough is left to attack again.
 */
#include "board.h"

namespace {

constexpr Lying kFaceup = {.position = POS_FACEUP};
constexpr Passcode kDeckToll = 504700024;
constexpr Passcode kLifeToll = 504700141;
constexpr Passcode kCoinCaller = 504700190;

TEST(GoatAttackCosts, AnAttackNeedsAndTakesOneDeckCardForEachOpposingCopy) {
  Board board({.mode = DUEL_MODE_GOAT, .deck = 5});
  Group attackers = board.Fill(me, LOCATION_MZONE, 2);
  board.Activate(board.Place(me, LOCATION_HAND, kDeckToll)).Resolve();
  for (int i = 0; i < 3; ++i) board.Place(opponent, LOCATION_SZONE, kDeckToll, kFaceup);
  // Three opposing copies take 3 of the 5 cards, and the 2 left cannot pay for the second
  // attacker. My own activated copy adds nothing, or the count would be 4.
  board.Attack(attackers[0]).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 3);
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  EXPECT_FALSE(board.CanAttack(attackers[1]));
}

TEST(GoatAttackCosts, AnAttackNeedsAndTakesLifePointsForEveryCopy) {
  Board board({.mode = DUEL_MODE_GOAT});
  Group attackers = board.Fill(me, LOCATION_MZONE, 2);
  board.Do(me, [](const Call&) { Duel::SetLP(me, 1900); }).Resolve();
  for (Player owner : BOTH_PLAYERS) board.Place(owner, LOCATION_SZONE, kLifeToll, kFaceup);
  // Two copies, one on each side, take 500 each: 1900 - 1000 = 900, which is short of the next
  // 1000.
  board.Attack(attackers[0]).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 900);
  EXPECT_FALSE(board.CanAttack(attackers[1]));
}

TEST(GoatAttackCosts, AnUnaffectedMonsterAttacksForFree) {
  Board board({.mode = DUEL_MODE_GOAT, .deck = 0});
  Group attackers = board.Fill(me, LOCATION_MZONE, 2);
  // With an empty Deck and 400 Life Points neither toll can be paid, so immunity alone lets the
  // first monster attack.
  board.Do(me, [](const Call&) { Duel::SetLP(me, 400); }).Resolve();
  board.Affect(attackers[0], EFFECT_IMMUNE_EFFECT, [](Effect, Effect) { return true; });
  for (Passcode toll : {kDeckToll, kLifeToll}) board.Place(opponent, LOCATION_SZONE, toll, kFaceup);
  board.Attack(attackers[0]).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 400);
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  EXPECT_FALSE(board.CanAttack(attackers[1]));
}

TEST(GoatAttackCosts, EachAttackCallsACoinAndAWrongCallHalvesLifePoints) {
  Board board({.mode = DUEL_MODE_GOAT});
  Card monster = board.Place(me, LOCATION_MZONE, kCoinCaller);
  board.Affect(monster, EFFECT_EXTRA_ATTACK, 1);
  // An odd total shows the rounding: the wrong second call halves 4001 to 2000.
  board.Do(me, [](const Call&) { Duel::SetLP(me, 4001); }).Resolve();
  board.Rig({COIN_HEADS, COIN_TAILS});
  board.Attack(monster).Announce(COIN_HEADS).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 4001);
  board.Attack(monster).Announce(COIN_HEADS).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 2000);
}

TEST(GoatAttackCosts, NothingIsPaidOnceACostWasRefused) {
  Board board({.mode = DUEL_MODE_GOAT});
  Card monster = board.Place(me, LOCATION_MZONE);
  SingleEffect(monster, EFFECT_ATTACK_COST)
      .SetOperation([] { Duel::AttackCostPaid(Duel::AttackCost::Refused); })
      .Register();
  // The toll would take 500, so a total of 8000 shows that the refusal came before any payment.
  board.Place(opponent, LOCATION_SZONE, kLifeToll, kFaceup);
  board.Attack(monster).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

}  // namespace
