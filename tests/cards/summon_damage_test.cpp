/*
 * Checks effects that change Life Points or ATK around a summon, mostly by exact arithmetic from a
 * start of 8000. Each test sets up its own Board, brings the monster out and, where damage
 * matters, runs a battle or a destruction before reading the totals. Battle damage and effect
 * damage land in the same total, so the expected values are written as separate terms. The
 * passcode constant and the string helper serve the tests of the first card, and the rest stand
 * alone.
 */
#include "board.h"

namespace {

constexpr Passcode kChooser = 10032958;

// Builds the prompt text id of one of the three effects on offer. Number 3 is the damage for a
// destroyed monster; 1 and 2 cover the ATK gain and the further attack.
StringId Granted(int n) { return aux::Stringid(kChooser, n); }

TEST(SummonDamage, TheChooserWithNoCopyInTheGraveyardGainsNothing) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kChooser);
  // The copy in the opponent's Graveyard must not count; only those in its controller's do.
  board.Place(opponent, LOCATION_GRAVE, kChooser);
  board.Summon(c).Resolve();
  EXPECT_EQ(c.GetAttack(), c.GetBaseAttack());
}

TEST(SummonDamage, TheChooserWithOneCopyGainsOnlyTheEffectChosen) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kChooser);
  board.Place(me, LOCATION_GRAVE, kChooser);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Summon(c).Option(Granted(3)).Resolve();
  EXPECT_EQ(c.GetAttack(), c.GetBaseAttack());
  board.Attack(c, foe).Resolve();
  // The monster's 1500 ATK beats 1200 for 300 battle damage, and the effect adds the destroyed
  // monster's own 1200. The ATK check above shows that the gain was not given along with it.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 300 - 1200);
}

TEST(SummonDamage, TheChooserWithFourCopiesGainsAllThreeAndAttacksAgain) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kChooser);
  // One copy more than there are effects: the choice ends after three, with each effect picked
  // once.
  board.Fill(me, LOCATION_GRAVE, 4, {.code = kChooser});
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Summon(c).Option(Granted(2)).Option(Granted(1)).Option(Granted(3)).Resolve();
  EXPECT_EQ(c.GetAttack(), c.GetBaseAttack() + 1000);
  board.Attack(c, foe).Trigger(c, 2).Resolve();
  // With 1000 more ATK the monster has 2500: 1300 from the battle, 1200 from the effect, then 2500
  // from a second attack on an empty field.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1300 - 1200 - 2500);
}

TEST(SummonDamage, TheChooserTurnedFaceDownGainsNothing) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kChooser);
  board.Place(me, LOCATION_GRAVE, kChooser);
  board.Summon(c).Meanwhile([&] { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); }).Resolve();
  // Turned face-up again so that its ATK can be compared; no Option was asked for, because a
  // face-down monster is granted nothing.
  board.ChangePosition(me, c, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(c.GetAttack(), c.GetBaseAttack());
}

TEST(SummonDamage, TheChoosersDamageNeedsTheDestroyedMonsterInTheGraveyard) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kChooser);
  board.Place(me, LOCATION_GRAVE, kChooser);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  // The monster is destroyed by battle but banished instead of going to the Graveyard, so that
  // only the 300 battle damage remains.
  board.Affect(foe, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
  board.Summon(c).Option(Granted(3)).Resolve();
  board.Attack(c, foe).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 300);
}

// In the opponent's turn the victim banishes itself from the Graveyard as the cost of its own
// forced trigger, whose link comes first: the banished card is no longer the monster destroyed, and
// the chooser's damage is nothing.
TEST(SummonDamage, TheChoosersDamageIsNothingForAVictimThatLeftBeforeItsLink) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kChooser);
  board.Place(me, LOCATION_GRAVE, kChooser);
  board.Summon(c).Option(Granted(3)).Resolve();
  // In the opponent's turn their forced trigger is placed on the chain before mine, and its cost
  // is paid at that moment, long before the chooser's link resolves.
  board.EndTurn().Resolve();
  Card victim = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 1200});
  ForcedTrigger(victim, EVENT_TO_GRAVE)
      .SetCost(Cost::SelfBanish)
      .SetOperation([](const Call&) {})
      .Register();
  board.Attack(victim, c).Resolve();
  // Stops the test if the victim was not banished, since the Life Points below would then prove
  // nothing.
  ASSERT_TRUE(victim.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - (c.GetAttack() - 1200));
}

TEST(SummonDamage, TheHealerGainsOnEverySummonAndCostsItsOwnerWhenDestroyed) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 13944422);
  board.Summon(c).Resolve();
  // Each summon is worth 1000: the Normal Summon gives 9000, and the Special and Flip Summons
  // below bring it to 11000.
  EXPECT_EQ(Duel::GetLP(me), 9000);
  Card special = board.Place(me, LOCATION_HAND, 13944422);
  board.SummonByEffect(special).Resolve();
  Card flipped = board.Place(me, LOCATION_MZONE, 13944422, {.position = POS_FACEDOWN_DEFENSE});
  board.Reposition(flipped).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 11000);
  board.Destroy(opponent, special).Resolve();
  // Destruction costs 2000 and falls on the card's own player, although the opponent caused it.
  EXPECT_EQ(Duel::GetLP(me), 9000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(SummonDamage, TheHealerSentToTheGraveyardUndestroyedCostsNothing) {
  Board board;
  Card tributed = board.Place(me, LOCATION_MZONE, 13944422);
  Card discarded = board.Place(me, LOCATION_HAND, 13944422);
  Card big = board.Place(me, LOCATION_HAND, {.level = 5});
  // The Level 5 monster needs one Tribute. Tributing and discarding both reach the Graveyard
  // without destruction, so neither may cost Life Points.
  board.Summon(big).Choose(tributed).Resolve();
  board.Do(me, [&](const Call&) { Duel::SendtoGrave(discarded, REASON_EFFECT | REASON_DISCARD); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(SummonDamage, TheHealerDestroyedByBattleCostsItsPlayer) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_MZONE, 13944422);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(foe, c).Resolve();
  // The battle costs 3000 - 1200 = 1800, and the destruction adds the 2000 of the effect.
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1800 - 2000);
}

TEST(SummonDamage, TheFiendBurnsOnlyWhenSpecialSummonedFromTheHand) {
  // The same summon is run from both places; only the one from the hand deals the 1000 damage.
  for (Location from : {LOCATION_HAND, LOCATION_GRAVE}) {
    SCOPED_TRACE(from);
    Board board;
    Card c = board.Place(me, from, 26293219);
    board.SummonByEffect(c).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), from == LOCATION_HAND ? 7000 : 8000);
  }
}

TEST(SummonDamage, TheFiendBanishesItselfToReturnAFaceUpNamedCardOfEitherPlayer) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 26293219);
  Card theirs = board.Place(opponent, LOCATION_REMOVED, 99899504);
  // Decoys for the offer: the right card face-down, then a face-up card with another name.
  board.Place(me, LOCATION_REMOVED, 99899504, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_REMOVED);
  board.Activate(c).Offering({theirs}).Choose(theirs).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
  // A banished card put into the Graveyard counts as returned, not as sent there, hence the reason
  // checked.
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE) && theirs.IsReason(REASON_RETURN));
}

TEST(SummonDamage, TheFiendsReturnFailsQuietlyWhenItsTargetIsGone) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 26293219);
  Card named = board.Place(me, LOCATION_REMOVED, 99899504);
  // The monster has already banished itself to activate, so it stays banished even though its
  // target has gone to the Deck and nothing is returned.
  board.Activate(c)
      .Meanwhile([&] { Duel::SendtoDeck(named, SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(named.IsLocation(LOCATION_DECK));
}

const Plain kCyberse = {.race = RACE_CYBERSE};

TEST(SummonDamage, TheBoosterLendsAnotherCyberseAttackWhileItStaysFaceUp) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 29716911);
  Card ally = board.Place(me, LOCATION_MZONE, kCyberse);
  board.Place(me, LOCATION_MZONE, kCyberse, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, kCyberse);
  // The face-down Cyberse, the monster of another race, the opponent's Cyberse and the summoned
  // card itself are all left out.
  board.Summon(c).Trigger(c).Offering({ally}).Choose(ally).Resolve();
  EXPECT_EQ(ally.GetAttack(), 1800);
  // Negating the source does not end the boost of 800; only its turning face-down does, as the
  // next steps show.
  board.Affect(c, EFFECT_DISABLE);
  EXPECT_EQ(ally.GetAttack(), 1800);
  board.ChangePosition(me, c, POS_FACEDOWN_DEFENSE).Resolve();
  EXPECT_EQ(ally.GetAttack(), 1000);
}

TEST(SummonDamage, TheBoosterGivesNothingWhenItsTargetTurnedFaceDown) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 29716911);
  Card ally = board.Place(me, LOCATION_MZONE, kCyberse);
  board.Summon(c)
      .Trigger(c)
      .Meanwhile([&] { Duel::ChangePosition(ally, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The source must not hold on to a target it failed to boost, or a link would remain without any
  // gain behind it.
  EXPECT_FALSE(c.IsHasCardTarget(ally));
}

TEST(SummonDamage, TheBoosterDestroyedByAnEffectBurnsBothOncePerTurn) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 29716911);
  Card copy = board.Place(me, LOCATION_MZONE, 29716911);
  board.Destroy(me, c).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7200);
  EXPECT_EQ(Duel::GetLP(opponent), 7200);
  // The second copy is destroyed in the same turn and burns nobody, so the limit is shared between
  // copies.
  board.Destroy(opponent, copy).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7200);
}

TEST(SummonDamage, TheBoostersBurnCanEndTheDuelInADraw) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 29716911);
  // The burn of 800 empties both totals at once. If it hit one player after the other, the first
  // to reach zero would simply lose.
  Duel::SetLP(me, 800);
  Duel::SetLP(opponent, 500);
  board.Destroy(opponent, c).Resolve();
  EXPECT_EQ(board.Winner(), PLAYER_NONE);
}

TEST(SummonDamage, TheBoosterDestroyedByBattleBurnsNobody) {
  Board board({.turn_player = opponent});
  // In Defense Position the lost battle deals no damage, so any change in Life Points could come
  // only from the burn.
  Card c = board.Place(me, LOCATION_MZONE, 29716911, {.position = POS_FACEUP_DEFENSE});
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(foe, c).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

}  // namespace
