/*
 * Plays union monsters through short duels: each test sets up a fresh Board, activates the unit so
 * that it equips itself to a carrier, and then checks what the pair does in battle, under
 * destruction or over later turns. Nothing happens until Resolve plays out the chain, so the
 * expectations come after it. Cards given by passcode bring their own effects, while those given
 * by traits serve as carriers, prey or bystanders.
 */
#include "board.h"

namespace {

TEST(UnionMonsters, ThePositionChangeWorksOncePerTurnInUnionStateOnly) {
  Board board;
  Card unit = board.Place(me, LOCATION_MZONE, 11678191);
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(unit));
  Card carrier = board.Place(me, LOCATION_MZONE, 84173492);
  // Equipped by the board and not by its own effect, this copy is not in union state, so it has
  // nothing to activate.
  Card merely_equipped = board.Equip(board.Place(me, LOCATION_SZONE, 11678191), carrier);
  EXPECT_FALSE(board.CanActivate(merely_equipped));
  board.Activate(unit, 0).Resolve();
  board.Activate(unit, 2).Resolve();
  EXPECT_TRUE(carrier.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(board.WasHinted(HINT_OPSELECTED, aux::Stringid(11678191, 2)));
  EXPECT_FALSE(board.CanActivate(unit));
  // Two turn ends bring play back to my turn, where the spent position change is available again
  // and turns the carrier from defense to attack.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(unit, 2).Resolve();
  EXPECT_TRUE(carrier.IsPosition(POS_FACEUP_ATTACK));
}

TEST(UnionMonsters, OnlyTheCarriersVictoryBringsAToken) {
  Board board;
  Card unit = board.Place(me, LOCATION_MZONE, 12965761);
  Card loose = board.Place(me, LOCATION_MZONE, 12965761);
  Card carrier = board.Place(me, LOCATION_MZONE, 46571052);
  Group prey = board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 0});
  Query tokens = Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(12965762); });
  board.Activate(unit).Resolve();
  // The unit is already equipped to the carrier, so a battle fought by the loose copy must leave
  // the count at 0.
  board.Attack(loose, prey[0]).Resolve();
  EXPECT_EQ(Duel::GetMatchingGroupCount(tokens), 0);
  // The unit is destroyed while its trigger waits to resolve, yet the token still arrives.
  board.Attack(carrier, prey[1]).Meanwhile([&] { Duel::Destroy(unit, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetMatchingGroupCount(tokens), 1);
}

// Its player may Special Summon nothing but the token, and the opponent nothing at all.
TEST(UnionMonsters, TheTokenIsAnEarthPlantForTheRulesThatAsk) {
  Board board;
  Card unit = board.Place(me, LOCATION_MZONE, 12965761);
  Card carrier = board.Place(me, LOCATION_MZONE, 46571052);
  Card gate = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // The function returns true for what is forbidden, hence the negation: a token wrong in even one
  // trait would be stopped and the final count would be 0.
  PlayerEffect(gate, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget([](Effect, Card c) {
        return !(c.IsCode(12965762) && c.IsType(TYPE_TOKEN) && c.IsRace(RACE_PLANT) &&
                 c.IsAttribute(ATTRIBUTE_EARTH) && c.IsLevel(1) && c.IsAttack(800) &&
                 c.IsDefense(800));
      })
      .Register();
  PlayerEffect(gate, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Opponent).Register();
  board.Activate(unit).Resolve();
  board.Attack(carrier, board.Place(opponent, LOCATION_MZONE, {.attack = 0})).Resolve();
  EXPECT_EQ(Duel::GetMatchingGroupCount(
                Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(12965762); })),
            1);
}

TEST(UnionMonsters, TheBoostLastsUntilTheUnitReturns) {
  Board board;
  Card unit = board.Place(me, LOCATION_MZONE, 23265594);
  Card machine = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  board.Place(me, LOCATION_MZONE);
  board.Activate(unit).Resolve();
  EXPECT_TRUE(machine.IsAttack(1500) && machine.IsDefense(1500));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // In union state the same call brings the unit back as a monster, and its boost ends: 1500 - 500
  // = 1000.
  board.Activate(unit).Resolve();
  EXPECT_TRUE(unit.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(machine.GetAttack(), 1000);
}

TEST(UnionMonsters, TheCarrierResistsMonstersAndTheFallenUnitFetchesAnother) {
  Board board;
  Card unit = board.Place(me, LOCATION_MZONE, 30012506);
  Card carrier =
      board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE});
  board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  Card in_hand = board.Place(me, LOCATION_HAND, 30012506);
  Card other = board.Place(me, LOCATION_GRAVE, 23265594);
  // Destroyed in the hand the copy triggers nothing, but it now lies in the Graveyard, which makes
  // it a second candidate for the later fetch.
  board.Destroy(opponent, in_hand).NeverOffering(in_hand).Resolve();
  board.Activate(unit).Resolve();
  auto destroy = [&](const Call&) { Duel::Destroy(carrier, REASON_EFFECT); };
  board.Do(opponent, destroy, TYPE_MONSTER | TYPE_EFFECT).Resolve();
  EXPECT_TRUE(carrier.IsOnField());
  // Without the monster type the same destruction gets through to the unit, whose trigger offers
  // the two other cards but not itself.
  board.Do(opponent, destroy).Trigger(unit).Offering({other, in_hand}).Choose(other).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND) && board.WasShown(other));
}

TEST(UnionMonsters, TheFallenUnitMayFetchNothing) {
  Board board;
  Card unit = board.Place(me, LOCATION_MZONE, 30012506);
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE});
  Card other = board.Place(me, LOCATION_GRAVE, 23265594);
  board.Activate(unit).Resolve();
  // The trigger is optional: declined, it leaves its candidate in the Graveyard.
  board.Destroy(opponent, unit).Decline(unit).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
}

}  // namespace
