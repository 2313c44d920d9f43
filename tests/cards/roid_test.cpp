#include "board.h"

namespace {

constexpr Passcode kTwin = 16114248, kCarrier = 17745969, kSpell = 23299957, kRescuer = 24311595;

const Plain kRoid = {.setcodes = {SET_ROID}, .race = RACE_MACHINE};

TEST(Roid, TheTwinIsMadeOfTwoMachinesOfOneName) {
  constexpr Code kTakesAnyName = Code(511002961);
  for (auto [second_plain, any_name, made] : {std::tuple(Plain{.code = kRescuer}, false, true),
                                              {Plain{.race = RACE_MACHINE}, false, false},
                                              {Plain{.race = RACE_MACHINE}, true, true}}) {
    Board board;
    Card twin = board.Place(me, LOCATION_EXTRA, kTwin);
    Card first = board.Place(me, LOCATION_HAND, kRescuer);
    Card second = second_plain.code ? board.Place(me, LOCATION_HAND, kRescuer)
                                    : board.Place(me, LOCATION_HAND, second_plain);
    if (any_name) board.Affect(second, kTakesAnyName);
    EXPECT_EQ(twin.CheckFusionMaterial(Group::FromCards({first, second}), {}), made) << any_name;
  }
  Board board;
  Card twin = board.Place(me, LOCATION_EXTRA, kTwin);
  Group warriors = board.Fill(me, LOCATION_HAND, 2, {.code = 0});
  EXPECT_FALSE(twin.CheckFusionMaterial(warriors, {}));
}

TEST(Roid, TheTwinAttacksDirectly) {
  Board board;
  Card twin = board.Place(me, LOCATION_MZONE, kTwin);
  board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(twin).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1800);
}

TEST(Roid, TheCarrierIsMadeOfARoidFusionAndARoid) {
  for (auto [first_code, made] : {std::pair(kTwin, true), {kCarrier, true}, {kRescuer, false}}) {
    Board board;
    Card carrier = board.Place(me, LOCATION_EXTRA, kCarrier);
    Card first = board.Place(me, LOCATION_MZONE, first_code);
    Card second = board.Place(me, LOCATION_MZONE, kRoid);
    EXPECT_EQ(carrier.CheckFusionMaterial(Group::FromCards({first, second}), {}), made)
        << first_code;
  }
  Board board;
  Card carrier = board.Place(me, LOCATION_EXTRA, kCarrier);
  Card first = board.Place(me, LOCATION_MZONE, kTwin);
  Card second = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  EXPECT_FALSE(carrier.CheckFusionMaterial(Group::FromCards({first, second}), {}));
}

// A Roid of the Deck, Vehicroids and Speedroids included, with ATK up to the target's.
TEST(Roid, TheCarrierSummonsARoidUpToTheTargetsAttack) {
  Board board;
  Card carrier = board.Place(me, LOCATION_MZONE, kCarrier);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Place(opponent, LOCATION_MZONE, {.attack = 2000}, {.position = POS_FACEDOWN_DEFENSE});
  Card equal = board.Place(me, LOCATION_DECK, {.setcodes = {SET_ROID}, .attack = 2000});
  Card speed = board.Place(me, LOCATION_DECK, {.setcodes = {SET_SPEEDROID}, .attack = 1500});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_ROID}, .attack = 2001});
  board.Place(me, LOCATION_DECK, {.attack = 0});
  board.Activate(carrier, 0)
      .Choose({target})
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_DECK | LOCATION_EXTRA);
      })
      .Offering({equal, speed})
      .Choose({speed})
      .Resolve();
  EXPECT_TRUE(speed.IsLocation(LOCATION_MZONE) && speed.IsFaceup());
  EXPECT_FALSE(board.CanActivate(carrier, 0));
  Card copy = board.Place(me, LOCATION_MZONE, kCarrier);
  EXPECT_FALSE(board.CanActivate(copy, 0));
}

// With no Main Monster Zone free only the Extra Deck is searched, and there only what has a zone.
TEST(Roid, TheCarrierTakesFromTheExtraDeckWhenTheMainZonesAreFull) {
  Board board;
  Card carrier = board.Place(me, LOCATION_MZONE, kCarrier);
  board.Fill(me, LOCATION_MZONE, 4);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_ROID}, .attack = 1000});
  Card extra = board.Place(me, LOCATION_EXTRA,
                           {.type = TYPE_FUSION, .setcodes = {SET_VEHICROID}, .attack = 1000});
  board.Activate(carrier, 0).Choose({target}).Offering({extra}).Choose({extra}).Resolve();
  EXPECT_TRUE(extra.IsLocation(LOCATION_MZONE));
}

TEST(Roid, TheCarrierSummonsNothingForATargetTurnedFacedown) {
  Board board;
  Card carrier = board.Place(me, LOCATION_MZONE, kCarrier);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card roid = board.Place(me, LOCATION_DECK, {.setcodes = {SET_ROID}, .attack = 1000});
  board.Activate(carrier, 0)
      .Choose({target})
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(roid.IsLocation(LOCATION_DECK));
}

// In either End Phase it returns another Roid of a Main Monster Zone and takes the zone it left.
TEST(Roid, TheCarrierReturnsARoidAndTakesItsZone) {
  Board board;
  Card carrier = board.Place(me, LOCATION_EMZONE, kCarrier, {.sequence = 0});
  Card roid = board.Place(me, LOCATION_MZONE, kRoid, {.sequence = 3});
  board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  board.EndTurn().Trigger(carrier, 1).Offering({roid}).Choose({roid}).Resolve();
  EXPECT_TRUE(roid.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(carrier.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(carrier.GetSequence(), 3);
  Card again = board.Place(me, LOCATION_MZONE, kRoid);
  board.Place(me, LOCATION_MZONE, kRoid);
  board.EndTurn().Trigger(carrier, 1).Choose({again}).NoLongerOffering(carrier).Resolve();
  EXPECT_TRUE(again.IsLocation(LOCATION_HAND));  // in the opponent's End Phase, once
}

// The zone that the returned Roid left is its player's: taken by the opponent while its link waits,
// the carrier stays where the change of control put it.
TEST(Roid, TheCarrierTakenWhileItsReturnWaitsStaysWhereItWasTaken) {
  Board board;
  Card carrier = board.Place(me, LOCATION_EMZONE, kCarrier, {.sequence = 0});
  Card roid = board.Place(me, LOCATION_MZONE, kRoid, {.sequence = 3});
  board.EndTurn()
      .Trigger(carrier, 1)
      .Choose({roid})
      .Meanwhile([&] { Duel::GetControl(carrier, opponent); })
      .Resolve();
  EXPECT_TRUE(roid.IsLocation(LOCATION_HAND));
  ASSERT_TRUE(carrier.IsControler(opponent));
  EXPECT_EQ(carrier.GetSequence(), 0);
}

// At resolution the carrier moves only while it is face-up, and only a Roid still its player's is
// returned; a change of control that was undone meanwhile leaves it the same card.
TEST(Roid, TheCarrierMovesOnlyFaceUpAndReturnsOnlyItsPlayersRoid) {
  enum Meanwhile { kCarrierFacedown, kRoidTaken, kCarrierTakenAndBack };
  for (Meanwhile meanwhile : {kCarrierFacedown, kRoidTaken, kCarrierTakenAndBack}) {
    Board board;
    Card carrier = board.Place(me, LOCATION_MZONE, kCarrier, {.sequence = 0});
    Card roid = board.Place(me, LOCATION_MZONE, kRoid, {.sequence = 3});
    board.EndTurn()
        .Trigger(carrier, 1)
        .Choose({roid})
        .Meanwhile([&] {
          if (meanwhile == kCarrierFacedown) Duel::ChangePosition(carrier, POS_FACEDOWN_DEFENSE);
          if (meanwhile == kRoidTaken) Duel::GetControl(roid, opponent);
          if (meanwhile == kCarrierTakenAndBack) {
            Duel::GetControl(carrier, opponent);
            Duel::GetControl(carrier, me);
          }
        })
        .Resolve();
    EXPECT_EQ(roid.IsLocation(LOCATION_HAND), meanwhile != kRoidTaken) << meanwhile;
    ASSERT_TRUE(carrier.IsControler(me)) << meanwhile;
    EXPECT_EQ(carrier.GetSequence(), meanwhile == kCarrierTakenAndBack ? 3 : 0) << meanwhile;
  }
}

// Two carriers in one End Phase chain: each takes the zone of the Roid that it returned.
TEST(Roid, TwoCarriersEachTakeTheZoneOfTheirOwnRoid) {
  Board board;
  Card first = board.Place(me, LOCATION_EMZONE, kCarrier, {.sequence = 0});
  Card second = board.Place(me, LOCATION_MZONE, kCarrier, {.sequence = 0});
  Card near = board.Place(me, LOCATION_MZONE, kRoid, {.sequence = 2});
  Card far = board.Place(me, LOCATION_MZONE, kRoid, {.sequence = 4});
  board.EndTurn().Trigger(first, 1).Choose({near}).Trigger(second, 1).Choose({far}).Resolve();
  EXPECT_TRUE(near.IsLocation(LOCATION_HAND) && far.IsLocation(LOCATION_HAND));
  EXPECT_EQ(first.GetSequence(), 2);
  EXPECT_EQ(second.GetSequence(), 4);
}

// Banished and returned while its link waits, the carrier is another card: the Roid still goes to
// the hand, and the carrier stays where it came back.
TEST(Roid, TheCarrierThatLeftAndCameBackDoesNotMove) {
  Board board;
  Card carrier = board.Place(me, LOCATION_MZONE, kCarrier, {.sequence = 0});
  Card roid = board.Place(me, LOCATION_MZONE, kRoid, {.sequence = 3});
  board.EndTurn()
      .Trigger(carrier, 1)
      .Choose({roid})
      .Meanwhile([&] {
        Duel::Remove(carrier, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
        Duel::ReturnToField(carrier);
      })
      .Resolve();
  EXPECT_TRUE(roid.IsLocation(LOCATION_HAND));
  ASSERT_TRUE(carrier.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(carrier.GetSequence(), 0);
}

// The Vehicroid summoned by the Spell cannot be destroyed by card effects, nor negated.
TEST(Roid, TheSpellFusionSummonsAVehicroidThatCannotBeNegated) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card carrier = board.Place(me, LOCATION_EXTRA, kCarrier);
  Card twin = board.Place(me, LOCATION_MZONE, kTwin);
  Card roid = board.Place(me, LOCATION_HAND, kRescuer);
  board.Activate(spell).Choose({carrier}).Choose({twin, roid}).Resolve();
  ASSERT_TRUE(carrier.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(twin.IsLocation(LOCATION_GRAVE) && roid.IsLocation(LOCATION_GRAVE));
  board.Destroy(opponent, carrier).Resolve();
  EXPECT_TRUE(carrier.IsOnField());
  board.Do(opponent, [&](const Call& call) { step::NegateMonster(call.Handler(), carrier); })
      .Resolve();
  EXPECT_FALSE(carrier.IsDisabled());
  // The effects it activates cannot be negated either.
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card called = board.Place(me, LOCATION_DECK, kRoid);
  Card negator = board.PlaceQuick(opponent, TYPE_TRAP, action::NegateEffect());
  board.Activate(carrier, 0).Choose({target}).Respond(negator).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
}

TEST(Roid, TheSpellSummonsOnlyVehicroids) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  board.Place(me, LOCATION_EXTRA, kTwin);
  board.Place(me, LOCATION_HAND, kRescuer);
  board.Place(me, LOCATION_HAND, kRescuer);
  EXPECT_FALSE(board.CanActivate(spell));
}

// When a Roid of the player's is destroyed by battle, it goes back to the hand.
TEST(Roid, TheRescuerReturnsARoidDestroyedByBattle) {
  Board board;
  Card rescuer = board.Place(me, LOCATION_MZONE, kRescuer);
  Card roid = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_VEHICROID}});
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(roid, strong)
      .Trigger(rescuer)
      .Inspect([&] {
        LinkInfo link = Duel::GetChainInfo(0);
        EXPECT_EQ(link.triggering_effect.GetLabelObject<Card>(), roid);
        EXPECT_TRUE(link.target_cards.Equal(roid));
      })
      .Resolve();
  EXPECT_TRUE(roid.IsLocation(LOCATION_HAND));
  // A second Roid destroyed in the same turn is answered as the first was.
  Card second = board.Place(me, LOCATION_MZONE, kRoid);
  board.Attack(second, strong).Trigger(rescuer).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));

  for (auto [owner, plain] : {std::pair(me, Plain{}), {opponent, kRoid}}) {
    Board other;
    Card watching = other.Place(me, LOCATION_MZONE, kRescuer);
    Card attacker = other.Place(me, LOCATION_MZONE, {.attack = 3000});
    Card victim = other.Place(owner, LOCATION_MZONE, plain);
    if (owner == me) {
      other.Attack(attacker, other.Place(opponent, LOCATION_MZONE, {.attack = 3000}))
          .NeverOffering(watching)
          .Resolve();
      (void)victim;
    } else {
      other.Attack(attacker, victim).NeverOffering(watching).Resolve();
    }
  }
}

// Boards around the waiting link: two Rescuers answer one destruction, and the Roid returns once;
// the Rescuer taken while its link waits is still tied to it; a Roid of the opponent's that I
// controlled goes back to its owner's hand; one banished and put back in the Graveyard while the
// link waits is a new card and stays.
TEST(Roid, TheRescuerReturnsWhatIsStillTiedToItsLink) {
  {
    Board board;
    Group rescuers = Group::FromCards(
        {board.Place(me, LOCATION_MZONE, kRescuer), board.Place(me, LOCATION_MZONE, kRescuer)});
    Card roid = board.Place(me, LOCATION_MZONE, kRoid);
    Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(roid, strong)
        .Trigger(rescuers[0])
        .Trigger(rescuers[1])
        .Inspect([&] { EXPECT_TRUE(Duel::GetChainInfo(0).target_cards.Equal(roid)); })
        .Resolve();
    EXPECT_TRUE(roid.IsLocation(LOCATION_HAND) && roid.IsControler(me));
  }
  {
    Board board;
    Card rescuer = board.Place(me, LOCATION_MZONE, kRescuer);
    Card roid = board.Place(me, LOCATION_MZONE, kRoid);
    Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(roid, strong)
        .Trigger(rescuer)
        .Meanwhile([&] { Duel::GetControl(rescuer, opponent); })
        .Resolve();
    EXPECT_TRUE(roid.IsLocation(LOCATION_HAND) && roid.IsControler(me));
  }
  {
    Board board;
    Card rescuer = board.Place(me, LOCATION_MZONE, kRescuer);
    Card theirs = board.Place(opponent, LOCATION_MZONE, kRoid);
    board.Do(me, [theirs](const Call& call) { Duel::GetControl(theirs, call.tp); }).Resolve();
    Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(theirs, strong).Trigger(rescuer).Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND) && theirs.IsControler(opponent));
  }
  Board board;
  Card rescuer = board.Place(me, LOCATION_MZONE, kRescuer);
  Card roid = board.Place(me, LOCATION_MZONE, kRoid);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(roid, strong)
      .Trigger(rescuer)
      .Meanwhile([&] {
        Duel::Remove(roid, POS_FACEUP, REASON_EFFECT);
        Duel::SendtoGrave(roid, REASON_EFFECT | REASON_RETURN);
      })
      .Resolve();
  EXPECT_TRUE(roid.IsLocation(LOCATION_GRAVE));
}

// What befalls the Rescuer while its link waits: turned face-down and back it is still tied to its
// link and returns the Roid; banished and put back it is a new card, which returns nothing.
TEST(Roid, TheRescuerWhileItsLinkWaits) {
  for (auto [way, returned] :
       {std::pair(Disturbance::kTurnedAndBack, true), {Disturbance::kPutBack, false}}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board;
    Card rescuer = board.Place(me, LOCATION_MZONE, kRescuer);
    Card roid = board.Place(me, LOCATION_MZONE, kRoid);
    Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(roid, strong).Trigger(rescuer).Meanwhile([&] { Undergo(rescuer, way); }).Resolve();
    EXPECT_EQ(roid.IsLocation(LOCATION_HAND), returned);
  }
}

// The Roid moves on from the Graveyard by its own trigger's cost before the Rescuer could answer:
// it is no longer in the Graveyard, and the Rescuer is not offered.
TEST(Roid, TheRescuerIsNotOfferedForARoidThatMovedOnFirst) {
  Board board;
  Card rescuer = board.Place(me, LOCATION_MZONE, kRescuer);
  Card roid = board.Place(me, LOCATION_MZONE, kRoid);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.BanishesItselfOn(roid, EVENT_BATTLE_DESTROYED, true);
  board.Attack(roid, strong).NeverOffering(rescuer).Resolve();
  EXPECT_TRUE(roid.IsLocation(LOCATION_REMOVED));
}

TEST(Roid, TheRescuerReturnsNothingOnceItLeftTheField) {
  Board board;
  Card rescuer = board.Place(me, LOCATION_MZONE, kRescuer);
  Card roid = board.Place(me, LOCATION_MZONE, kRoid);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(roid, strong)
      .Trigger(rescuer)
      .Meanwhile([&] { Duel::SendtoHand(rescuer, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(roid.IsLocation(LOCATION_GRAVE));
}

TEST(Roid, TheRescuerReturnsNothingOnceTheRoidLeftTheGraveyard) {
  Board board;
  Card rescuer = board.Place(me, LOCATION_MZONE, kRescuer);
  Card roid = board.Place(me, LOCATION_MZONE, kRoid);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(roid, strong)
      .Trigger(rescuer)
      .Meanwhile([&] { Duel::Remove(roid, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(roid.IsLocation(LOCATION_REMOVED));
}

}  // namespace
