/*
 * Checks Xyz monsters whose effects mostly answer another card or an attack, each on a simulated
 * duel of its own. A test builds a Board, places cards, then scripts a chain whose calls follow
 * the order in which choices and responses come up, and ends it with Resolve before reading any
 * result. Meanwhile changes the duel between activation and resolution, which is how the tests
 * tell conditions checked at activation from those checked again at resolution. NeverOffering and
 * CanActivate cover the refusals. Since no Board outlives its test or loop pass, once-a-turn
 * limits cannot leak from one case into another.
 */
#include "xyz_fixture.h"

namespace {

// A Spell in the player's hand that destroys 1 target.
Card PlaceRemoval(Board& board, Player player, QueryOf targets) {
  // The query is read from the side of the spell's own player: for a spell of the opponent,
  // Theirs(LOCATION_MZONE) covers the monsters of me and Yours(LOCATION_MZONE) the opponent's.
  Card spell = board.Place(player, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell).Does(action::DestroyTarget(targets)).Register();
  return spell;
}

TEST(XyzQuick, EachIsSummonedOnlyWithItsMaterials) {
  // A row gives the code, the Level of the materials, their number and, where restricted, their
  // race: 14152862 takes two Level 6 Spellcasters.
  const XyzRecipe recipes[] = {{10678778, 8, 2}, {14152862, 6, 2, RACE_SPELLCASTER},
                               {15914410, 3, 2}, {1639384, 8, 2},
                               {21044178, 4, 2}, {21501505, 4, 2},
                               {23672629, 5, 2}, {27240101, 1, 2}};
  for (const XyzRecipe& recipe : recipes) ExpectSummonedOnlyBy(recipe);
}

TEST(XyzQuick, AnExtraDeckMonsterLendsItsAttackAndReturnsToDestroyItsKind) {
  Board board;
  Card xyz = PlaceXyz(board, 10678778);
  Card hidden = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .attack = 2800});
  // Already face-up in the Extra Deck, this one must be passed over; the hidden Synchro is the
  // card expected to be banished.
  board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_PENDULUM}, {.position = POS_FACEUP_DEFENSE});
  Card fusion = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION});
  board.Activate(xyz, 0).Resolve();
  EXPECT_TRUE(hidden.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(xyz.GetAttack(), 2800);
  // The banished card is a Synchro and the only other monster is a Fusion, so the second effect
  // has nothing of the same kind to destroy.
  EXPECT_FALSE(board.CanActivate(xyz, 1));
  // Gives the first effect a fresh card to take, so that the refusal below is not for want of one.
  board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION});
  EXPECT_FALSE(board.CanActivate(xyz, 0));
  // Two Synchros show that just the chosen one is destroyed.
  Group synchros = board.Fill(opponent, LOCATION_MZONE, 2, {.type = TYPE_SYNCHRO});
  board.Activate(xyz, 1).Choose(synchros[1]).Resolve();
  EXPECT_TRUE(hidden.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(synchros[1].IsLocation(LOCATION_GRAVE) && synchros[0].IsOnField());
  EXPECT_TRUE(fusion.IsOnField());
}

TEST(XyzQuick, TheAttackIsLentOnlyToTheCardStillFaceUp) {
  Board board;
  Card xyz = PlaceXyz(board, 10678778);
  board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .attack = 2800});
  board.Activate(xyz, 0)
      .Meanwhile([&] { Duel::ChangePosition(xyz, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The attack is compared with the card face-up again, and the 2800 of the Synchro must not have
  // reached it.
  board.ChangePosition(me, xyz, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(xyz.GetAttack(), xyz.GetBaseAttack());
}

TEST(XyzQuick, OnlyTheOpponentsCardActivationsAreNegated) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, 14152862, 2);
  Card lasting = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // An effect used by a Continuous Spell already on the field is not the activation of the card
  // itself, so the Xyz must stay silent.
  Ignition(lasting, LOCATION_SZONE).Register();
  board.Activate(lasting).NeverOffering(xyz).Resolve();
  board.Activate(board.PlaceQuick(me)).NeverOffering(xyz).Resolve();
  Card spell = PlaceRemoval(board, opponent, Theirs(LOCATION_MZONE));
  board.Activate(spell).Respond(xyz).ChooseAny().Resolve();
  EXPECT_TRUE(xyz.IsOnField());
  EXPECT_TRUE(spell.IsReason(REASON_DESTROY));
  // The same kind of spell that was just negated now goes unanswered. The Xyz began with two
  // materials, so this checks the limit of one negation a turn rather than an empty stack.
  board.Activate(PlaceRemoval(board, opponent, Theirs(LOCATION_MZONE)))
      .NeverOffering(xyz)
      .Resolve();
}

TEST(XyzQuick, TheNegationWorksInTheDamageStep) {
  Board board;
  Card xyz = PlaceXyz(board, 14152862);
  Card trap = board.PlaceQuick(opponent);
  // Without this flag the trap could not be activated in the Damage Step, and the Xyz would have
  // nothing to answer there.
  trap.GetActivateEffect().SetProperty(EFFECT_FLAG_DAMAGE_STEP);
  board.Attack(xyz).RespondWhen(Duel::IsDamageStep, trap).Respond(xyz).Resolve();
  EXPECT_TRUE(trap.IsReason(REASON_DESTROY));
}

TEST(XyzQuick, TheShieldHoldsForTheTurnEvenIfThePositionDoesNotChange) {
  for (bool already_turned : {false, true}) {
    Board board({.turn_player = opponent});
    Card xyz = PlaceXyz(board, 15914410);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, xyz)
        .Respond(xyz)
        .Meanwhile([&] {
          // In the second pass the target is already in Defense Position at resolution, so the
          // change does nothing; the shield must be given all the same.
          if (already_turned) Duel::ChangePosition(xyz, POS_FACEUP_DEFENSE);
        })
        .Resolve();
    board.Destroy(opponent, xyz).Resolve();
    // The Xyz has come through both the 3000 ATK attack and a destruction by effect.
    EXPECT_TRUE(xyz.IsOnField() && xyz.IsDefensePos());
    board.EndTurn().Resolve();
    // The same destruction works a turn later, so the shield ended with the turn.
    board.Destroy(opponent, xyz).Resolve();
    EXPECT_FALSE(xyz.IsOnField());
  }
}

// Turned face-down before it resolves, the target is changed to face-up Defense Position and then
// shielded.
TEST(XyzQuick, TheShieldTurnsATargetTurnedFaceDownFaceUpFirst) {
  Board board;
  Card xyz = PlaceXyz(board, 15914410);
  board.Activate(xyz).Meanwhile([&] { Duel::ChangePosition(xyz, POS_FACEDOWN_DEFENSE); }).Resolve();
  EXPECT_TRUE(xyz.IsPosition(POS_FACEUP_DEFENSE));
  // Surviving this shows that the shield itself was applied, not just the change of position.
  board.Destroy(opponent, xyz).Resolve();
  EXPECT_TRUE(xyz.IsOnField());
}

TEST(XyzQuick, OneShieldATurn) {
  Board board;
  Card xyz = PlaceXyz(board, 15914410, 2);
  // A second monster makes the target a real choice, and leaves something to aim at when the next
  // activation is refused.
  board.Place(me, LOCATION_MZONE);
  board.Activate(xyz).ChooseAny().Choose(xyz).Resolve();
  EXPECT_TRUE(xyz.IsDefensePos());
  EXPECT_FALSE(board.CanActivate(xyz));
}

TEST(XyzQuick, ANegatedMonsterLosesItsLinkAndIsUnaffectedForTheTurn) {
  // The opponent must be the turn player to use the Ignition effect that the Xyz answers.
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, 1639384);
  Card monster = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Ignition(monster, LOCATION_MZONE).Does(action::DamageOpponent(500)).Register();
  // ChooseAny answers the choice that comes before the target, so that Offering checks the target
  // itself. The Xyz may pick itself as well as the monster.
  board.Activate(monster)
      .Respond(xyz)
      .ChooseAny()
      .Offering({xyz, monster})
      .Choose(monster)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // The destruction fails because the monster is now unaffected by card effects; once the turn has
  // ended, the same call succeeds.
  board.Destroy(me, monster).Resolve();
  EXPECT_TRUE(monster.IsOnField() && monster.IsDisabled());
  board.EndTurn().Resolve();
  EXPECT_FALSE(monster.IsDisabled());
  board.Destroy(me, monster).Resolve();
  EXPECT_FALSE(monster.IsOnField());
}

TEST(XyzQuick, OneMonsterATurnIsNegatedAndOnlyWhileItStaysFaceUp) {
  Board board;
  // Three materials cover both activations with one to spare, so the refusal in between is not for
  // want of material.
  Card xyz = PlaceXyz(board, 1639384, 3);
  Card monster = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(xyz)
      .ChooseAny()
      .Choose(monster)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned up again, the monster would show a negation that had been applied while it was
  // face-down.
  board.ChangePosition(opponent, monster, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(monster.IsDisabled());
  EXPECT_FALSE(board.CanActivate(xyz)) << "a second time in the turn";
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(xyz).ChooseAny().Choose(monster).Resolve();
  EXPECT_TRUE(monster.IsDisabled());
  std::vector<Effect> immunity = monster.GetCardEffect(EFFECT_IMMUNE_EFFECT);
  // Stops the test before the index below if there is no immunity effect to read.
  ASSERT_EQ(immunity.size(), 1u);
  EXPECT_EQ(immunity[0].GetDescription(), aux::SystemString(3100));
}

TEST(XyzQuick, TheWaterMaterialBoostsUntilItPaysForTheGraveyardLock) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, 21044178);
  Card water = board.Attach(xyz, {.attribute = ATTRIBUTE_WATER});
  Card earth = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  Card mine = board.Place(me, LOCATION_GRAVE);
  for (Card card : {theirs, mine}) Quick(card, LOCATION_GRAVE).Register();
  Card trap = board.PlaceQuick(opponent);
  // The WATER material adds 500 to 1800, while a monster placed without that attribute keeps its
  // 1000.
  EXPECT_EQ(xyz.GetAttack(), 2300);
  EXPECT_EQ(earth.GetAttack(), 1000);
  board.Activate(xyz).Choose(water).Resolve();
  EXPECT_EQ(xyz.GetAttack(), 1800);
  // The first material is still attached, so this is the limit of one use a turn.
  EXPECT_FALSE(board.CanActivate(xyz));
  // The Xyz leaves the field first, to show that the lock does not depend on it staying there.
  board.Destroy(opponent, xyz).Resolve();
  EXPECT_FALSE(board.CanActivate(theirs));
  EXPECT_TRUE(board.CanActivate(trap));
  EXPECT_TRUE(board.CanActivate(mine));
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(theirs));
}

TEST(XyzQuick, ATargetIsRedirectedOnlyOnTheFieldAndToAnotherValidCard) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, 21501505, 2);
  Card first = board.Place(me, LOCATION_MZONE);
  Card second = board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE);
  Card fallen = board.Place(me, LOCATION_GRAVE);
  Card from_afar = PlaceRemoval(board, opponent, Theirs(LOCATION_MZONE | LOCATION_GRAVE));
  board.Activate(from_afar).Choose(fallen).NeverOffering(xyz).Resolve();
  // The opponent controls a single monster, so there is no other valid target to move to and the
  // Xyz is not offered.
  board.Activate(PlaceRemoval(board, opponent, Yours(LOCATION_MZONE))).NeverOffering(xyz).Resolve();

  // Replaces the monster that the previous spell destroyed. It must be missing from the cards
  // offered below, because that spell reaches only monsters of me; the current target is missing
  // too.
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(PlaceRemoval(board, opponent, Theirs(LOCATION_MZONE)))
      .Choose(first)
      .Respond(xyz)
      .ChooseAny()
      .Offering({xyz, second})
      .Choose(second)
      .Resolve();
  EXPECT_TRUE(first.IsOnField());
  EXPECT_FALSE(second.IsOnField());
}

TEST(XyzQuick, ARedirectedRedirectionMustSuitTheFirstEffect) {
  Board board({.turn_player = opponent});
  Card mine = PlaceXyz(board, 21501505);
  Card theirs = PlaceXyz(board, 21501505, 1, opponent);
  Group monsters = board.Fill(me, LOCATION_MZONE, 2);
  // The spell aims at monsters[0], mine moves it to monsters[1], and theirs then changes what mine
  // points to. The opponent's own Xyz is not offered, as the spell could not target it. With mine
  // chosen, the spell ends up destroying mine and both other monsters survive.
  board.Activate(PlaceRemoval(board, opponent, Theirs(LOCATION_MZONE)))
      .Choose(monsters[0])
      .Respond(mine)
      .Choose(monsters[1])
      .Respond(theirs)
      .ChooseAny()
      .Offering({mine, monsters[0]})
      .Choose(mine)
      .Resolve();
  EXPECT_EQ(monsters.FilterCount(&Card::IsOnField), 2);
  EXPECT_FALSE(mine.IsOnField());
}

constexpr Plain kWaterXyz = {.type = TYPE_XYZ, .attribute = ATTRIBUTE_WATER};

TEST(XyzQuick, TheDestructionIsQuickOnlyBesideAnotherWaterXyz) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, 23672629);
  Group monsters = board.Fill(opponent, LOCATION_MZONE, 2);
  EXPECT_FALSE(board.CanActivate(xyz));
  // The ally comes without material, so attaching one card to it lets the test see the payment
  // taken from a monster other than the activating one.
  Card ally = board.Place(me, LOCATION_MZONE, kWaterXyz);
  Card material = board.Attach(ally);
  board.Activate(xyz).Choose(monsters[0]).Choose(material).Resolve();
  EXPECT_FALSE(monsters[0].IsOnField());
  // REASON_EFFECT shows that the material is detached while the effect resolves, not paid as a
  // cost; the next test relies on this.
  EXPECT_TRUE(material.IsLocation(LOCATION_GRAVE) && material.IsReason(REASON_EFFECT));
}

TEST(XyzQuick, WithNoMaterialLeftNothingIsDestroyedAndBothFormsAreSpent) {
  Board board;
  Card xyz = PlaceXyz(board, 23672629, 0);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(xyz));
  Card material = board.Attach(xyz);
  board.Activate(xyz).Meanwhile([&] { Duel::SendtoGrave(material, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(monster.IsOnField());
  // A second WATER Xyz with material would open the quick form, yet the failed attempt has already
  // used up the turn's one activation for both.
  board.Attach(board.Place(me, LOCATION_MZONE, kWaterXyz));
  EXPECT_FALSE(board.CanActivate(xyz));
}

TEST(XyzQuick, ADestroyedWaterXyzStacksASpell) {
  Board board;
  Card xyz = PlaceXyz(board, 23672629, 0);
  Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  // With ten other cards in the Deck, the spell is not on top merely by being alone.
  board.Fill(me, LOCATION_DECK, 10);
  // The opponent's own WATER Xyz does not set off the effect; the ally of me further down does.
  board.Destroy(me, board.Place(opponent, LOCATION_MZONE, kWaterXyz)).NeverOffering(xyz).Resolve();
  Card ally = board.Place(me, LOCATION_MZONE, kWaterXyz);
  Card after = board.Place(opponent, LOCATION_HAND);
  board.DestroyAmidEffect(opponent, ally, after).Trigger(xyz).Choose(spell).Resolve();
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), spell);
  EXPECT_TRUE(board.WasShown(spell));
}

TEST(XyzQuick, AnUnaffectedMonsterPaysTwoMaterialsToShrugOffBattle) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, 27240101);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  // One material is attached and two are needed.
  EXPECT_FALSE(board.CanActivate(xyz));
  board.Destroy(opponent, xyz).Resolve();
  board.Attach(xyz);
  board.Attack(attacker, xyz).Respond(xyz).Resolve();
  EXPECT_TRUE(xyz.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // Pays back the two materials just spent, so that the refusal is not for want of them.
  board.Attach(xyz);
  board.Attach(xyz);
  EXPECT_FALSE(board.CanActivate(xyz));
}

// The quick form of the destruction names its End Phase hint once, as the one mask read in both
// turns.
TEST(XyzQuick, TheQuickDestructionGivesItsEndPhaseHintAsOneMask) {
  Board board;
  // The type argument singles out the quick form, since this card also has one for its player's
  // own turn that needs no ally.
  ExpectHintTimings(PlaceXyz(board, 23672629), EFFECT_TYPE_QUICK_O, LOCATION_MZONE,
                    TIMING_END_PHASE, TIMING_END_PHASE);
}

}  // namespace
