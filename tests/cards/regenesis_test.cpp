/*
 * Plays three Regenesis cards through simulated duels and checks where cards end up, the LP totals
 * and which actions the rules allow. A test places cards on a Board, starts an action, scripts the
 * expected choices and triggers in the order they arise, and calls Resolve before reading the
 * result. Cards that must not qualify often sit beside the ones that do, differing in a single
 * property. Timing matters throughout, so a Board is given the opponent as turn player wherever an
 * effect belongs to that turn.
 */
#include "board.h"

namespace {

constexpr Passcode kBruiser = 22812963, kNegator = 22938501, kTrap = 27781371;

// Meets the 2500 condition in both stats, so tests that need a near miss change one stat or the
// position instead.
const Plain k2500 = {.attack = 2500, .defense = 2500};
// Carries the set code and no Spell or Trap type, which lets it stand for a Regenesis monster.
const Plain kRegenesis = {.setcodes = {SET_REGENESIS}};

// It banishes a face-up monster of the player's whose original ATK and DEF are both 2500.
TEST(Regenesis, TheBruiserBanishesAMonsterOf2500ForItsSummon) {
  Board board;
  Card bruiser = board.Place(me, LOCATION_HAND, kBruiser);
  Card copy = board.Place(me, LOCATION_HAND, kBruiser);
  Card cost = board.Place(me, LOCATION_MZONE, k2500);
  // The next three cards each fail one condition: DEF is 2400, the card is face-down, or the
  // opponent controls it.
  board.Place(me, LOCATION_MZONE, {.attack = 2500, .defense = 2400});
  board.Place(me, LOCATION_MZONE, k2500, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, k2500);
  // A second payable monster stays behind after the first is banished, so the copy's refusal below
  // cannot come from a missing cost.
  board.Place(me, LOCATION_MZONE, k2500);
  board.SpecialSummon(bruiser).Choose({cost}).Resolve();
  EXPECT_TRUE(bruiser.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(cost.IsLocation(LOCATION_REMOVED) && cost.IsFaceup());
  EXPECT_FALSE(board.CanSpecialSummon(copy));  // once per turn
  EXPECT_FALSE(board.CanSummon(copy));
  // Each row gets a fresh board with one candidate, so the answer depends on that monster alone.
  // The last row shows that face-up Defense Position is accepted.
  for (auto [plain, position, offered] :
       {std::tuple(Plain{.attack = 2500, .defense = 2400}, POS_FACEUP_ATTACK, false),
        {k2500, POS_FACEDOWN_DEFENSE, false},
        {k2500, POS_FACEUP_DEFENSE, true}}) {
    Board other;
    Card card = other.Place(me, LOCATION_HAND, kBruiser);
    other.Place(me, LOCATION_MZONE, plain, {.position = position});
    EXPECT_EQ(other.CanSpecialSummon(card), offered);
  }
}

TEST(Regenesis, TheBruiserSetsARegenesisSpellOrTrapWhenSummoned) {
  Board board;
  Card bruiser = board.Place(me, LOCATION_HAND, kBruiser);
  Card cost = board.Place(me, LOCATION_MZONE, k2500);
  Card trap = board.Place(me, LOCATION_DECK, kTrap);
  // This Trap lacks the set code and the next card has the set code without being a Spell or Trap,
  // so neither may be offered.
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  board.Place(me, LOCATION_DECK, kRegenesis);
  board.SpecialSummon(bruiser)
      .Choose({cost})
      .Trigger(bruiser)
      .Offering({trap})
      .Choose({trap})
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown());

  Board other;  // summoned by another card's effect
  // The bruiser starts in the Graveyard and never used its own summoning procedure, hence the two
  // ignore flags below. The trigger must not depend on how it was summoned.
  Card revived = other.Place(me, LOCATION_GRAVE, kBruiser);
  Card set = other.Place(me, LOCATION_DECK, kTrap);
  other.SummonByEffect(revived, {.ignore_conditions = true, .ignore_revive_limit = true})
      .Trigger(revived)
      .Resolve();
  EXPECT_TRUE(set.IsLocation(LOCATION_SZONE));
}

// It has 2500 more ATK in the Battle Phase only, and pierces.
TEST(Regenesis, TheBruiserIsStrongerInTheBattlePhaseAndPierces) {
  Board board;
  Card bruiser = board.Place(me, LOCATION_MZONE, kBruiser);
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 1000}, {.position = POS_FACEUP_DEFENSE});
  EXPECT_EQ(bruiser.GetAttack(), 2500);
  board.Attack(bruiser, wall).Resolve();
  // With the boost it attacks at 5000 into 1000 DEF, so piercing deals 4000. Without the boost the
  // damage would be 1500, and without piercing it would be 0.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 4000);
  board.ToMainPhase2().Resolve();
  EXPECT_EQ(bruiser.GetAttack(), 2500);
}

TEST(Regenesis, TheNegatorComesOutBesideAMonsterOf2500OnEitherField) {
  // One stat of 2500 is enough here, unlike the bruiser's cost. The rows cover ATK alone, DEF
  // alone, neither, and a matching monster that is face-down.
  for (auto [owner, plain, position, offered] :
       {std::tuple(opponent, Plain{.attack = 0, .defense = 2500}, POS_FACEUP_ATTACK, true),
        {me, Plain{.attack = 2500, .defense = 0}, POS_FACEUP_ATTACK, true},
        {me, Plain{.attack = 2400, .defense = 2400}, POS_FACEUP_ATTACK, false},
        {opponent, k2500, POS_FACEDOWN_DEFENSE, false}}) {
    Board board;
    Card negator = board.Place(me, LOCATION_HAND, kNegator);
    board.Place(owner, LOCATION_MZONE, plain, {.position = position});
    EXPECT_EQ(board.CanSpecialSummon(negator), offered);
    if (!offered) continue;
    // The 2500 monster is still on the field when the copy is checked, so the turn limit is what
    // refuses it.
    Card copy = board.Place(me, LOCATION_HAND, kNegator);
    board.SpecialSummon(negator).Resolve();
    EXPECT_TRUE(negator.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(board.CanSpecialSummon(copy));
  }
}

// For another Regenesis card of the hand or face-up field it negates the opponent's activation.
TEST(Regenesis, TheNegatorNegatesAndDestroysForAnotherRegenesisCard) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  Card cost = board.Place(me, LOCATION_HAND, kRegenesis);
  // A face-down Regenesis card cannot pay, and neither can the negator itself, which leaves the
  // hand card as the sole offer.
  board.Place(me, LOCATION_MZONE, kRegenesis, {.position = POS_FACEDOWN_DEFENSE});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(1000));
  board.Activate(trap).Respond(negator).Offering({cost}).Choose({cost}).Resolve();
  EXPECT_TRUE(cost.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE) && trap.IsReason(REASON_DESTROY));
  // LP still at 8000 shows that the 1000 recovery was negated, which the Trap's destruction alone
  // would not prove.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  // A fresh cost is supplied so that the missing offer on the second activation comes from the
  // effect having been used.
  board.Place(me, LOCATION_HAND, kRegenesis);
  Card again = board.PlaceQuick(opponent, TYPE_TRAP);
  board.Activate(again).NeverOffering(negator).Resolve();

  // Cost and negator are both ready, but the activation is the player's own.
  Board own;
  Card mine = own.Place(me, LOCATION_MZONE, kNegator);
  own.Place(me, LOCATION_HAND, kRegenesis);
  own.Activate(own.PlaceQuick(me, TYPE_TRAP)).NeverOffering(mine).Resolve();
}

// Sent to the Graveyard in the opponent's turn, it comes back at that End Phase.
TEST(Regenesis, TheNegatorReturnsAtTheEndOfTheOpponentsTurn) {
  Board board({.turn_player = opponent});
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  board.Destroy(opponent, negator).Resolve();
  // The declared return to hand is inspected before the chain resolves, while its information is
  // still available.
  board.EndTurn()
      .Trigger(negator, 2)
      .Inspect([&] { ExpectDeclared(1, CATEGORY_TOHAND, negator, me); })
      .Resolve();
  EXPECT_TRUE(negator.IsLocation(LOCATION_HAND));

  Board gone({.turn_player = opponent});
  Card banished = gone.Place(me, LOCATION_MZONE, kNegator);
  gone.Destroy(opponent, banished).Resolve();
  gone.EndTurn()
      .Trigger(banished, 2)
      .Meanwhile([&] { Duel::Remove(banished, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));

  // The default turn player replaces the opponent here, so the same destruction earns no return.
  Board own;
  Card mine = own.Place(me, LOCATION_MZONE, kNegator);
  own.Destroy(opponent, mine).Resolve();
  own.EndTurn().NeverOffering(mine).Resolve();

  // Once per turn by name: of two copies, one comes back.
  Board two({.turn_player = opponent});
  Card first = two.Place(me, LOCATION_MZONE, kNegator);
  Card second = two.Place(me, LOCATION_MZONE, kNegator);
  // Both copies are destroyed together so that both qualify in the same End Phase, and using the
  // first must withdraw the second.
  two.Destroy(opponent, Group(first) + second).Resolve();
  two.EndTurn().Trigger(first, 2).NoLongerOffering(second).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && second.IsLocation(LOCATION_GRAVE));
}

TEST(Regenesis, TheTrapTurnsAMonsterFacedownForARegenesisFromTheDeck) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  Card sent = board.Place(me, LOCATION_DECK, kRegenesis);
  // A Regenesis Spell in the Deck is no valid card to send, so the monster goes without a scripted
  // choice.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_REGENESIS}});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(trap, 0)
      .Choose({theirs})
      .Inspect([&] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_POSITION);
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->cards.Equal(Group(theirs)));
        EXPECT_EQ(info->player, me);
      })
      .Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsPosition(POS_FACEDOWN_DEFENSE));
  EXPECT_FALSE(board.CanActivate(trap, 0));
}

// In the opponent's turn it summons Regenesis monsters of different names, as many as fit, and
// sends them to the Graveyard in the End Phase; both effects share its one use.
TEST(Regenesis, TheTrapFloodsTheFieldForOneTurn) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  Card negator = board.Place(me, LOCATION_HAND, kNegator);
  // Shares the negator's name, so it has to stay in the Graveyard once the negator is picked.
  Card same = board.Place(me, LOCATION_GRAVE, kNegator);
  Card banished = board.Place(me, LOCATION_REMOVED, kRegenesis);
  // A face-down banished card does not count as a candidate.
  board.Place(me, LOCATION_REMOVED, kRegenesis, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_GRAVE, kRegenesis);
  board.Place(me, LOCATION_HAND, {});
  // Three of the five Main Monster Zones are filled, so exactly two summons fit although more
  // candidates exist.
  board.Fill(me, LOCATION_MZONE, 3);
  Card copy = board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  // This Deck monster and the opponent's monster below give the copy's first effect all it needs.
  // It is confirmed usable beforehand, so its later refusal shows that the two effects share one
  // use.
  board.Place(me, LOCATION_DECK, kRegenesis);
  board.Place(opponent, LOCATION_MZONE);
  ASSERT_TRUE(board.CanActivate(copy, 0));
  board.Activate(trap, 1).Choose({negator, banished}).Resolve();
  EXPECT_FALSE(board.CanActivate(copy, 0));  // one use for both effects, by name
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(negator.IsLocation(LOCATION_MZONE) && banished.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(same.IsLocation(LOCATION_GRAVE));
  // Being sent to the Graveyard in the opponent's turn also triggers the negator's own return,
  // which is declined so that it is still there for the check.
  board.EndTurn().Decline(negator).Resolve();
  EXPECT_TRUE(negator.IsLocation(LOCATION_GRAVE) && banished.IsLocation(LOCATION_GRAVE));
}

TEST(Regenesis, TheTrapSummonsOneUnderTheOneAtATimeMarkerAndOnlyInTheOpponentsTurn) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  Card negator = board.Place(me, LOCATION_HAND, kNegator);
  // A second candidate with a different name and free zones are available, so the single summon
  // results from the marker.
  board.Place(me, LOCATION_GRAVE, kBruiser);
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  board.Activate(trap, 1).Choose({negator}).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
  // Once per turn by name, with more to summon.
  board.Place(me, LOCATION_GRAVE, kRegenesis);
  EXPECT_FALSE(
      board.CanActivate(board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP}), 1));

  Board own;
  Card mine = own.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  // A summonable monster is in hand, which leaves the turn player as the reason for the refusal.
  own.Place(me, LOCATION_HAND, kNegator);
  EXPECT_FALSE(own.CanActivate(mine, 1));

  // The Graveyard is one of its places.
  Board grave({.turn_player = opponent});
  Card from = grave.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  Card buried = grave.Place(me, LOCATION_GRAVE, kRegenesis);
  grave.Activate(from, 1).Resolve();
  EXPECT_TRUE(buried.IsLocation(LOCATION_MZONE));
}

}  // namespace
