/*
 * Tests Synchro Monsters, picked by passcode, on small duel boards built from nothing. A test
 * places cards, scripts a play such as an activation, an attack or a summon together with the
 * choices and answers it should meet, and Resolve carries it out. The outcome is then read from
 * the card handles and from Duel, which gives life points and the phase. Refusals are checked with
 * CanActivate and NeverOffering; where a once-a-turn limit is meant, new targets or costs are
 * often placed first, so that a lack of them cannot be the reason. The sums rest on two defaults:
 * players start at 8000 life points and a monster placed without an attack has 1000.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// For the tests in which my cards answer what the opponent does in their own turn; a plain Board
// gives the turn to me.
constexpr BoardOptions kTheirTurn = {.turn_player = opponent};
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};

// An opponent's monster whose ignition effect inflicts 500 damage.
Card PlaceBurner(Board& board) {
  // No attack is given, so it has the default 1000, which later tests expect to see again once a
  // change wears off. The 500 damage goes to me as its controller's opponent: 8000 falls to 7500
  // when the effect is not negated.
  Card monster = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Ignition(monster, LOCATION_MZONE).Does(action::DamageOpponent(500)).Register();
  return monster;
}

// Every row is played twice on a new board, once with the right materials and once with the wrong
// ones. The summon must be possible with the first and impossible with the second, so a procedure
// that is too loose fails as surely as one that is too strict.
TEST(SynchroActivations, EachProcedureTakesOnlyItsOwnMaterials) {
  auto tuner = [](int level, CardType also = TYPE_NONE) {
    return Plain{.type = TYPE_TUNER | also, .level = level};
  };
  auto synchro = [](int level) { return Plain{.type = TYPE_SYNCHRO, .level = level}; };
  const Plain dragon = {.race = RACE_DRAGON, .level = 3};
  const Plain named = {.alias = CARD_STARDUST_DRAGON, .level = 8};
  // The materials are described rather than placed, because each run has to place them again on
  // its own board.
  struct Case {
    Passcode code;
    std::vector<Plain> right, wrong;
  };
  // A wrong row should fail for one reason only, so many keep the levels of the right one. For
  // 15240238 both rows add up to 7 (1+3+3), but the wrong one has two Tuners; for 13574687 only
  // the alias is missing. In the second row of 21123811, 1+8 reaches the same 9 as 1+4+4, but with
  // a single non-Tuner Synchro Monster beside two plain ones.
  const Case cases[] = {
      {109401, {tuner(3), {}}, {tuner(3), tuner(4)}},
      {12172567, {tuner(2), {}}, {tuner(3), {}}},
      {12501230, {tuner(2), {}}, {{.level = 2}, {}}},
      {15240238, {tuner(1), dragon, dragon}, {tuner(1), tuner(3), dragon}},
      {25862681, {tuner(2), {}}, {tuner(6)}},
      {29071332, {tuner(1), {}}, {tuner(2), {}}},
      {13574687, {{.alias = 6142213, .type = TYPE_TUNER, .level = 3}, {}}, {tuner(3), {}}},
      {27572350, {tuner(2), dragon, dragon}, {tuner(2), dragon, {.level = 3}}},
      {21123811,
       {tuner(2, TYPE_SYNCHRO), synchro(3), synchro(4)},
       {tuner(2), synchro(3), synchro(4)}},
      {21123811,
       {tuner(1, TYPE_SYNCHRO), synchro(4), synchro(4)},
       {tuner(1, TYPE_SYNCHRO), synchro(8), {}, {}}},
      {24696097, {tuner(2, TYPE_SYNCHRO), named}, {tuner(2), named}},
      {24696097, {tuner(2, TYPE_SYNCHRO), named}, {tuner(2, TYPE_SYNCHRO), synchro(8)}},
  };
  for (const Case& c : cases) {
    for (bool right : {true, false}) {
      Board board;
      Card monster = board.Place(me, LOCATION_EXTRA, c.code);
      Group materials;
      for (const Plain& plain : right ? c.right : c.wrong)
        materials.AddCard(board.Place(me, LOCATION_MZONE, plain));
      // An assertion that ends the test, since summoning with materials already refused would only
      // add misleading failures.
      ASSERT_EQ(board.CanSpecialSummon(monster), right) << c.code;
      if (!right) continue;
      board.SpecialSummon(monster).Choose(materials).Resolve();
      EXPECT_TRUE(monster.IsSynchroSummoned()) << c.code;
      // Each right row has exactly one Tuner, so the mark for several must be absent; the next
      // test covers the case where it is set.
      EXPECT_FALSE(monster.IsHasEffect(EFFECT_MULTIPLE_TUNERS));
    }
  }
}

// The named material is a Tuner here as well, so both materials are Tuners with levels 2+8, the
// same levels that 24696097 takes in the table above. The mark sits on the summoned monster and
// must be gone once the turn has ended.
TEST(SynchroActivations, TwoTunersLeaveAMarkUntilTheEndOfTheTurn) {
  Board board;
  Card dragon = board.Place(me, LOCATION_EXTRA, 24696097);
  Card tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_TUNER, .level = 2});
  Card named = board.Place(me, LOCATION_MZONE,
                           {.alias = CARD_STARDUST_DRAGON, .type = TYPE_TUNER, .level = 8});
  board.SpecialSummon(dragon).Choose({tuner, named}).Resolve();
  EXPECT_TRUE(dragon.IsHasEffect(EFFECT_MULTIPLE_TUNERS));
  board.EndTurn().Resolve();
  EXPECT_FALSE(dragon.IsHasEffect(EFFECT_MULTIPLE_TUNERS));
}

TEST(SynchroActivations, AMonsterBroughtBackFaceDownIsShownAndCountsForTheBurn) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 109401);
  Card dark = board.Place(me, LOCATION_REMOVED, {.attribute = ATTRIBUTE_DARK});
  // The only card in my hand, so it is the one that must be banished for the activation.
  Card payment = board.Place(me, LOCATION_HAND);
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // Brought back face-down, the monster could be anything to the opponent, so the test also
  // requires that it was shown.
  board.Activate(synchro).InPosition(POS_FACEDOWN_DEFENSE).Resolve();
  EXPECT_TRUE(payment.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(board.WasShown(dark));
  board.EndTurn().Resolve();
  // The burn comes with the end of the turn and is 200 in all (8000 to 7800), with the returned
  // monster and the opponent's trap both face-down on the field.
  EXPECT_EQ(Duel::GetLP(opponent), 7800);
}

// The limit is shared by all copies: the second one has done nothing yet and must be refused too.
TEST(SynchroActivations, OnlyOneBanishedDarkMonsterComesBackInATurn) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, 109401);
  Card second = board.Place(me, LOCATION_MZONE, 109401);
  board.Place(me, LOCATION_REMOVED, {.attribute = ATTRIBUTE_DARK});
  board.Place(me, LOCATION_HAND);
  board.Activate(first).InPosition(POS_FACEUP_DEFENSE).Resolve();
  // A new banished DARK monster and a new card in hand give both copies a target and a payment
  // again, so only the limit is left to refuse them.
  board.Place(me, LOCATION_REMOVED, {.attribute = ATTRIBUTE_DARK});
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(first) || board.CanActivate(second));
}

TEST(SynchroActivations, ItTradesItselfEvenOnAFullField) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 12172567);
  // With the monsters already placed, both sides have five and no free zone. The trade must
  // therefore count the zones that the two monsters give up.
  board.Fill(me, LOCATION_MZONE, 4);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // These four are face-down and no target is chosen in the script, so the trade has to fall on
  // the one face-up monster.
  board.Fill(opponent, LOCATION_MZONE, 4, {}, kSet);
  board.Activate(synchro).Resolve();
  EXPECT_TRUE(synchro.IsControler(opponent));
  EXPECT_TRUE(theirs.IsControler(me));
}

// Two monsters are placed on each side so that a legal pair, mine[1] and theirs[1], remains after
// the first swap. The second copy is then silent because of the limit and not for want of targets.
TEST(SynchroActivations, OnlyOnePartingSwapATurn) {
  Board board;
  Group copies;
  for (int i = 0; i < 2; ++i)
    copies.AddCard(board.Place(me, LOCATION_MZONE, 12172567, {.summoned = SUMMON_TYPE_SYNCHRO}));
  Group mine = board.Fill(me, LOCATION_MZONE, 2);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  board.Destroy(opponent, copies[0]).Trigger(copies[0]).Choose({mine[0], theirs[0]}).Resolve();
  board.Destroy(opponent, copies[1]).NeverOffering(copies[1]).Resolve();
  EXPECT_TRUE(theirs[1].IsControler(opponent));
}

// The synchro goes to the Graveyard while the opponent's effect still has something to do with
// another card. The swap must not be lost for that; it is offered once the effect is over.
TEST(SynchroActivations, ThePartingSwapWaitsForAnEffectThatGoesOn) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 12172567, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card after = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  board.SendToGraveAmidEffect(opponent, synchro, after)
      .Trigger(synchro)
      .Choose({mine, theirs})
      .Resolve();
  EXPECT_TRUE(mine.IsControler(opponent) && theirs.IsControler(me));
}

TEST(SynchroActivations, ThePartingSwapNeedsASynchroSummonAndATargetOnEachSide) {
  struct Case {
    SummonType summoned;
    bool untargetable, swaps;
  };
  // The first row is the one that works; each of the others changes a single condition, the
  // targetable monster or the kind of summon.
  for (Case c : {Case{SUMMON_TYPE_SYNCHRO, false, true},
                 {SUMMON_TYPE_SYNCHRO, true, false},
                 {SUMMON_TYPE_SPECIAL, false, false}}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_MZONE, 12172567, {.summoned = c.summoned});
    Group mine = board.Fill(me, LOCATION_MZONE, 2);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    // It is the opponent's only monster, so this leaves no legal target on their side while mine
    // still has two.
    if (c.untargetable) board.Affect(theirs, EFFECT_CANNOT_BE_EFFECT_TARGET);
    Play play = board.Destroy(opponent, synchro);
    (c.swaps ? play.Trigger(synchro).Choose({mine[1], theirs}) : play.NeverOffering(synchro))
        .Resolve();
    EXPECT_EQ(theirs.IsControler(me), c.swaps);
    EXPECT_EQ(mine[1].IsControler(opponent), c.swaps);
  }
}

TEST(SynchroActivations, TheGuardianTakesItsPartnersAlongOnlyWithACounter) {
  // The odd 1001 checks that half the attack is rounded down: 1001/2 is 500, giving 2400. With 1
  // the half is 0, the attack stays 1900 and the later trigger must not start.
  for (int partner_attack : {1001, 1}) {
    Board board(kTheirTurn);
    Card guardian = board.Place(me, LOCATION_MZONE, 12501230);
    Card partner = board.Place(me, LOCATION_MZONE, {.attack = partner_attack});
    Group hand = board.Fill(me, LOCATION_HAND, 2);
    Card giant = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    // Uses up the one destruction a turn that the guardian survives; otherwise the battle below
    // would not destroy it. As it stays on the field here, its trigger has no reason to be
    // offered.
    board.Destroy(opponent, guardian).NeverOffering(guardian).Resolve();
    // The guardian's effect is held back until the Battle Phase has really begun, and a card from
    // the hand is chosen for it.
    board.ToBattlePhase()
        .RespondWhen([] { return Duel::IsBattlePhase(); }, guardian)
        .Choose(hand[0])
        .Resolve();
    EXPECT_EQ(guardian.GetAttack(), 1900 + partner_attack / 2);
    // The partner stands beside it, yet the guardian must be the only monster that can be
    // attacked.
    EXPECT_TRUE(giant.GetAttackableTarget().monsters.Equal(guardian));
    // Destroyed by battle with a counter, it destroys my monsters; without one, nothing starts.
    Play attack = board.Attack(giant, guardian);
    (partner_attack > 1 ? attack.Forced(guardian) : attack.NeverOffering(guardian)).Resolve();
    EXPECT_TRUE(guardian.IsReason(REASON_BATTLE));
    EXPECT_EQ(partner.IsLocation(LOCATION_GRAVE), partner_attack > 1);
  }
}

// The gain of 500, half of the partner's 1000, is made first and the effects are negated
// afterwards. The attack must stay at 2400, so the gain cannot depend on the guardian's effects
// still working.
TEST(SynchroActivations, TheGuardiansGainOutlastsTheNegationOfItsEffects) {
  Board board(kTheirTurn);
  Card guardian = board.Place(me, LOCATION_MZONE, 12501230);
  board.Place(me, LOCATION_MZONE, {.attack = 1000});
  Card discarded = board.Place(me, LOCATION_HAND);
  board.Place(opponent, LOCATION_MZONE);
  board.ToBattlePhase()
      .RespondWhen([] { return Duel::IsBattlePhase(); }, guardian)
      .Choose(discarded)
      .Resolve();
  board.Do(opponent, [&](const Call& call) { guardian.NegateEffects(call.Handler()); }).Resolve();
  EXPECT_EQ(guardian.GetAttack(), 1900 + 500);
}

// Both destructions fall in the same turn with nothing between them, so the protection must be
// spent by the first.
TEST(SynchroActivations, TheGuardianSurvivesOnlyTheFirstDestructionOfTheTurn) {
  Board board;
  Card guardian = board.Place(me, LOCATION_MZONE, 12501230);
  board.Destroy(opponent, guardian).Resolve();
  EXPECT_TRUE(guardian.IsOnField());
  board.Destroy(opponent, guardian).Resolve();
  EXPECT_TRUE(guardian.IsLocation(LOCATION_GRAVE));
}

TEST(SynchroActivations, TheControllerOfADestroyedTargetIsBurned) {
  for (Player controller : BOTH_PLAYERS) {
    for (bool survives : {false, true}) {
      Board board;
      Card synchro = board.Place(me, LOCATION_MZONE, 13574687);
      Card target = board.Place(controller, LOCATION_MZONE, {.attack = 1800}, {.owner = opponent});
      // An indestructible target must cost nobody anything: the burn follows from the destruction,
      // not from the choice of target. When it is destroyed, half of 1800 is lost and 8000 becomes
      // 7100.
      if (survives) board.Affect(target, EFFECT_INDESTRUCTABLE_EFFECT, 1);
      board.Activate(synchro).Choose(target).Resolve();
      EXPECT_EQ(Duel::GetLP(controller), survives ? 8000 : 7100);
      // Gives the effect another monster to aim at, so the refusal below comes from the turn's
      // limit even when the first target was destroyed.
      board.Place(opponent, LOCATION_MZONE);
      EXPECT_FALSE(board.CanActivate(synchro));
    }
  }
}

// The target is turned face-down after it was chosen and before the effect resolves. It is then
// neither destroyed nor a reason for damage.
TEST(SynchroActivations, ATargetTurnedFacedownIsNotDestroyed) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 13574687);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  board.Activate(synchro)
      .Choose(target)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(target.IsOnField());
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(SynchroActivations, AttackAndEffectsAreGoneForTheTurn) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 15240238);
  Card target = PlaceBurner(board);
  // With an attack of 0 and no effect it has nothing to lose, so it must not compete with the
  // burner as a target; no choice is scripted.
  board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Activate(synchro).Resolve();
  EXPECT_TRUE(target.IsAttack(0) && target.IsDisabled());
  // This one has 1000 attack to lose, which makes it a possible target and leaves the limit as the
  // reason for the refusal.
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(synchro));
  board.EndTurn().Resolve();
  EXPECT_TRUE(target.IsAttack(1000) && !target.IsDisabled());
}

TEST(SynchroActivations, ATargetTurnedFacedownKeepsItsAttack) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 15240238);
  Card target = PlaceBurner(board);
  board.Activate(synchro)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again in the same turn, so that a change wrongly applied while it was face-down
  // would still be in force and visible.
  board.ChangePosition(opponent, target, POS_FACEUP_ATTACK).Resolve();
  EXPECT_TRUE(target.IsAttack(1000) && !target.IsDisabled());
}

TEST(SynchroActivations, ItLeavesUntilTheEndPhaseToNegateAnActivationOrAnySummon) {
  enum Move { kEffect, kNormal, kFlip, kSpecial };
  for (Move move : {kEffect, kNormal, kFlip, kSpecial}) {
    SCOPED_TRACE(move);
    Board board(kTheirTurn);
    Card dragon = board.Place(me, LOCATION_MZONE, 21123811);
    // An effect needs a monster already on the field and a flip needs one that is set; the other
    // two summons start from the hand.
    Card foe = move == kEffect ? PlaceBurner(board)
               : move == kFlip ? board.Place(opponent, LOCATION_MZONE, {}, kSet)
                               : board.Place(opponent, LOCATION_HAND);
    // A plain monster has no way to Special Summon itself, so it is given a procedure for this
    // row.
    if (move == kSpecial) SummonProcedure(foe, LOCATION_HAND).Register();
    Play play = move == kEffect   ? board.Activate(foe)
                : move == kNormal ? board.Summon(foe)
                : move == kFlip   ? board.Reposition(foe)
                                  : board.SpecialSummon(foe);
    play.Respond(dragon).Resolve();
    EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(dragon.IsLocation(LOCATION_REMOVED));
    // In the effect row this proves the negation, since the burner would have left me at 7500.
    EXPECT_EQ(Duel::GetLP(me), 8000);
    board.EndTurn().Resolve();
    EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  }
}

// The dragon banishes itself to answer the summon, returns early through another effect and is
// then banished a second time. The return still due from the first banishment must not touch it,
// because it has been on the field in between.
TEST(SynchroActivations, TheDragonThatCameBackMeanwhileIsNotReturnedAgain) {
  Board board(kTheirTurn);
  Card dragon = board.Place(me, LOCATION_MZONE, 21123811);
  Card foe = board.Place(opponent, LOCATION_HAND);
  board.Summon(foe).Respond(dragon).Resolve();
  board
      .Do(opponent,
          [&](const Call&) {
            Duel::MoveToField(dragon, me, {.to = me, .location = LOCATION_MZONE});
          })
      .Resolve();
  board
      .Do(opponent,
          [&](const Call&) { Duel::Remove(dragon, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY); })
      .Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_REMOVED));
}

TEST(SynchroActivations, ANegatedAttackEndsTheBattlePhaseButTheDragonCannotBeRevived) {
  Board board(kTheirTurn);
  Card dragon = board.Place(me, LOCATION_MZONE, 21123811);
  Card fallen = board.Place(me, LOCATION_GRAVE, 21123811);
  // The second monster has not attacked, so the Battle Phase is over because of the dragon and not
  // for lack of attackers.
  Group foes = board.Fill(opponent, LOCATION_MZONE, 2);
  board.Attack(foes[0], dragon).Respond(dragon).Resolve();
  EXPECT_FALSE(Duel::IsBattlePhase());
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // The question needs an effect that would do the summoning, so it is asked from inside one of
  // mine.
  board.Do(me, [&](const Call& call) { EXPECT_FALSE(fallen.IsCanBeSpecialSummoned(call.e, me)); })
      .Resolve();
}

TEST(SynchroActivations, ItAttacksOnceForEachExcavatedTuner) {
  for (int tuners : {0, 1, 3}) {
    Board board;
    // Enough life points to outlast several direct attacks, so that the loop ends only when the
    // dragon may not attack again.
    Duel::SetLP(opponent, 20000);
    Card dragon = board.Place(me, LOCATION_MZONE, 24696097);
    board.Fill(me, LOCATION_DECK, tuners, {.type = TYPE_TUNER});
    board.Activate(dragon).Resolve();
    int attacks = 0;
    // Counts by attacking until it is refused. With no Tuner even the one normal attack is lost.
    for (; board.CanAttack(dragon); ++attacks) board.Attack(dragon).Resolve();
    EXPECT_EQ(attacks, tuners);
  }
}

// Turned face-down before the excavation resolves, it still excavates, and once flipped it attacks
// once, whatever the Tuners.
TEST(SynchroActivations, TurnedFaceDownFirstItsAttacksStayAsTheyWere) {
  for (int tuners : {0, 3}) {
    SCOPED_TRACE(tuners);
    Board board;
    Duel::SetLP(opponent, 20000);
    Card dragon = board.Place(me, LOCATION_MZONE, 24696097);
    board.Fill(me, LOCATION_DECK, tuners, {.type = TYPE_TUNER});
    // Fills up the excavated part to five cards, for instance three Tuners and two others, so only
    // the number of Tuners differs.
    board.Fill(me, LOCATION_DECK, 5 - tuners);
    board.Activate(dragon)
        .Meanwhile([&] { Duel::ChangePosition(dragon, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    board.ChangePosition(me, dragon, POS_FACEUP_ATTACK).Resolve();
    int attacks = 0;
    for (; board.CanAttack(dragon); ++attacks) board.Attack(dragon).Resolve();
    EXPECT_EQ(attacks, 1);
  }
}

// One of three cards is declared for destruction. If all three are on the field it must hit the
// field; if two are in the hand it might not, and the dragon may not answer.
TEST(SynchroActivations, OnlyADestructionThatIsSureToHitTheFieldIsNegated) {
  for (Location others : {LOCATION_MZONE, LOCATION_HAND}) {
    Board board(kTheirTurn);
    Card dragon = board.Place(me, LOCATION_MZONE, 24696097);
    Group doomed = board.Fill(me, others, 2) + board.Place(me, LOCATION_MZONE);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    Ignition(foe, LOCATION_MZONE)
        .SetTarget([doomed](const Call& call) {
          return step::Declare(call, CATEGORY_DESTROY, {.cards = doomed, .count = 1});
        })
        .SetOperation([doomed](const Call&) { Duel::Destroy(doomed[2], REASON_EFFECT); })
        .Register();
    bool sure = others == LOCATION_MZONE;
    Play play = board.Activate(foe);
    (sure ? play.Respond(dragon) : play.NeverOffering(dragon)).Resolve();
    // When the dragon answers, the doomed card stays and the foe is destroyed; when it cannot, it
    // is the other way round.
    EXPECT_EQ(doomed[2].IsOnField(), sure);
    EXPECT_EQ(foe.IsOnField(), !sure);
  }
}

TEST(SynchroActivations, OnlyOneDestructionIsNegatedInATurn) {
  Board board(kTheirTurn);
  Card dragon = board.Place(me, LOCATION_MZONE, 24696097);
  Card doomed = board.Place(me, LOCATION_MZONE);
  // Each round brings a new monster with the same effect, so the limit must lie with the dragon.
  // The doomed monster is saved in round one and lost in round two.
  for (int i = 0; i < 2; ++i) {
    Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    Ignition(foe, LOCATION_MZONE).Does(action::DestroyTarget(Theirs(LOCATION_MZONE))).Register();
    Play play = board.Activate(foe).Choose(doomed);
    (i == 0 ? play.Respond(dragon) : play.NeverOffering(dragon)).Resolve();
  }
  EXPECT_TRUE(doomed.IsLocation(LOCATION_GRAVE));
}

// The foe's effect negates a spell's activation and destroys that card. Though it destroys, the
// dragon must not be offered an answer to it.
TEST(SynchroActivations, TheNegationOfACardsActivationIsNotAnswered) {
  Board board;
  Card dragon = board.Place(me, LOCATION_MZONE, 24696097);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell).Register();
  Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Quick(foe, LOCATION_MZONE, EVENT_CHAINING).Does(action::NegateAndDestroy()).Register();
  board.Activate(spell).Respond(foe).NeverOffering(dragon).Resolve();
}

TEST(SynchroActivations, OnlyTheCopyThatDodgedAnAttackComesBack) {
  Board board(kTheirTurn);
  Card dragon = board.Place(me, LOCATION_MZONE, 24696097);
  // A second copy, banished from the start, would come back too if the return looked for the name
  // and not for the very card that dodged.
  Card banished = board.Place(me, LOCATION_REMOVED, 24696097);
  board.Attack(board.Place(opponent, LOCATION_MZONE), dragon).Trigger(dragon).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.EndTurn().Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
}

// The attacker is the opponent's by control: one of mine that they took is answered; one of theirs
// that I took is not.
TEST(SynchroActivations, TheDragonDodgesAnAttackerTheOpponentControls) {
  for (bool taken_by_them : {true, false}) {
    SCOPED_TRACE(taken_by_them);
    // The turn goes to whoever will control the attacker, as only the turn player can attack.
    Board board(taken_by_them ? kTheirTurn : BoardOptions{});
    Card dragon = board.Place(me, LOCATION_MZONE, 24696097);
    Card attacker = board.Place(taken_by_them ? me : opponent, LOCATION_MZONE, {.attack = 4000});
    // Control changes before the attack while the owner stays the same, so owner and controller
    // differ in both runs.
    Duel::GetControl(attacker, taken_by_them ? opponent : me);
    if (taken_by_them) {
      board.Attack(attacker, dragon).Trigger(dragon).Resolve();
      EXPECT_TRUE(dragon.IsLocation(LOCATION_REMOVED));
      EXPECT_EQ(Duel::GetLP(me), 8000);
      board.EndTurn().Resolve();
      EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
    } else {
      board.Attack(attacker).NeverOffering(dragon).Resolve();
      EXPECT_EQ(Duel::GetLP(opponent), 8000 - 4000);
    }
  }
}

TEST(SynchroActivations, ADragonThatLeftMeanwhileDodgesNothing) {
  Board board(kTheirTurn);
  Card dragon = board.Place(me, LOCATION_MZONE, 24696097);
  // The dragon leaves after its trigger has started, so the effect finds nothing to banish. Sent
  // to the hand, it goes to the Extra Deck, where such a monster belongs, and must stay there.
  board.Attack(board.Place(opponent, LOCATION_MZONE), dragon)
      .Trigger(dragon)
      .Meanwhile([&] { Duel::SendtoHand(dragon, REASON_EFFECT); })
      .By(opponent)
      .No()
      .Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_EXTRA));
}

TEST(SynchroActivations, ASummonCostsTheBattlePhaseAndAFieldSpellIsTradedForAnotherName) {
  Board board;
  Card fairy = board.Place(me, LOCATION_MZONE, 25862681);
  Card small = board.Place(me, LOCATION_HAND);
  // Its level is too high for the summon, so the other card is the only candidate and no choice is
  // needed.
  board.Place(me, LOCATION_HAND, {.level = 5});
  board.Activate(fairy).Resolve();
  EXPECT_TRUE(small.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanEnterBattlePhase());
  // Refills the hand, leaving the once-a-turn limit as the reason for the refusal. The index picks
  // the effect: 0 is the summon, 1 the trade of the Field Spell.
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(fairy, 0));
  {
    Board full;  // the opponent's free zones are no room for my monster
    Card other = full.Place(me, LOCATION_MZONE, 25862681);
    full.Fill(me, LOCATION_MZONE, 4);
    full.Place(me, LOCATION_HAND);
    EXPECT_FALSE(full.CanActivate(other, 0));
  }
  Card field = board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  // It bears the name of the Field Spell that is destroyed, so it may not be fetched and the other
  // one is taken without a choice.
  board.Place(me, LOCATION_DECK, {.alias = field.GetCode(), .type = TYPE_SPELL | TYPE_FIELD});
  Card other = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_FIELD});
  board.Activate(fairy).Yes().Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  // The trade also gives me 1000 life points, from 8000 to 9000.
  EXPECT_EQ(Duel::GetLP(me), 9000);
  board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  EXPECT_FALSE(board.CanActivate(fairy, 1));
}

TEST(SynchroActivations, TheOwnerOfTheShuffledCardDecidesBetweenDestructionAndNegation) {
  for (Player owner : BOTH_PLAYERS) {
    Board board(kTheirTurn);
    Card dragon = board.Place(me, LOCATION_MZONE, 27572350);
    Card banished = board.Place(owner, LOCATION_REMOVED);
    Card foe = PlaceBurner(board);
    board.Activate(foe).Respond(dragon).Resolve();
    EXPECT_TRUE(banished.IsLocation(LOCATION_DECK));
    EXPECT_EQ(foe.IsLocation(LOCATION_GRAVE), owner == me);
    EXPECT_EQ(Duel::GetLP(me), owner == me ? 7500 : 8000);
    // Another banished card of the same owner is ready to be shuffled, so the dragon is silent
    // only because it has answered once this turn.
    board.Place(owner, LOCATION_REMOVED);
    board.Activate(PlaceBurner(board)).NeverOffering(dragon).Resolve();
  }
}

// The monster whose effect they answer is destroyed only while it is still where it activated:
// sent to the hand, or banished and returned a new card, while the answer waits, it is spared;
// taken, it is still that monster.
TEST(SynchroActivations, TheAnsweredMonsterIsDestroyedOnlyIfItStayed) {
  struct Case {
    WhileItWaits meanwhile;
    Location ends_in;
    bool destroyed;
  };
  for (Passcode code : {24696097, 27572350}) {
    for (Case row : {Case{kLeftAlone, LOCATION_GRAVE, true},
                     {kTaken, LOCATION_GRAVE, true},
                     {kSentToTheHand, LOCATION_HAND, false},
                     {kBanishedAndReturned, LOCATION_MZONE, false}}) {
      SCOPED_TRACE(row.meanwhile.what);
      SCOPED_TRACE(code);
      Board board(kTheirTurn);
      Card dragon = board.Place(me, LOCATION_MZONE, code);
      Card doomed = board.Place(me, LOCATION_MZONE);
      // The card 27572350 shuffles back. It is mine, which leads to destruction without negation,
      // so with that dragon the doomed monster is still lost, while 24696097 saves it.
      Card banished = board.Place(me, LOCATION_REMOVED);
      Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
      Ignition(foe, LOCATION_MZONE).Does(action::DestroyTarget(Theirs(LOCATION_MZONE))).Register();
      board.Activate(foe)
          .Choose(doomed)
          .Respond(dragon)
          .Meanwhile([&] { row.meanwhile.befalls(foe); })
          .Resolve();
      EXPECT_EQ(banished.IsLocation(LOCATION_DECK), code == 27572350);
      EXPECT_EQ(doomed.IsOnField(), code == 24696097);
      EXPECT_TRUE(foe.IsLocation(row.ends_in));
      // The place alone would not show why the foe is there, so the reason is checked as well.
      EXPECT_EQ(foe.IsReason(REASON_DESTROY), row.destroyed);
    }
  }
}

TEST(SynchroActivations, ABanishedLightMonsterOfEitherPlayerIsSummoned) {
  Board board;
  Card dragon = board.Place(me, LOCATION_MZONE, 27572350);
  Card light = board.Place(opponent, LOCATION_REMOVED, {.attribute = ATTRIBUTE_LIGHT});
  // Neither this monster nor the face-down DARK one below may compete with the LIGHT one, as no
  // choice is scripted.
  board.Place(me, LOCATION_REMOVED);
  board.Place(me, LOCATION_REMOVED, {.attribute = ATTRIBUTE_DARK}, {.position = POS_FACEDOWN});
  board.Activate(dragon).Resolve();
  EXPECT_TRUE(light.IsOnField() && light.IsControler(me));
}

TEST(SynchroActivations, ItEquipsOrUnequipsOnceATurnAndBurnsForItsWearersKill) {
  Board board;
  Card arm = board.Place(me, LOCATION_MZONE, 29071332);
  Card wearer = board.Place(me, LOCATION_MZONE);
  Card other = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  Group foes = board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 1200});
  board.Activate(arm).Choose(wearer).Resolve();
  // Equipping has used up the turn, so it cannot be unequipped at once.
  EXPECT_FALSE(board.CanActivate(arm));
  board.Attack(other, foes[0]).Resolve();
  board.Attack(wearer, foes[1]).Resolve();
  // The first attack costs 1500-1200 = 300 and no burn, since that monster wears nothing. The
  // wearer has 1000+1000 and deals 2000-1200 = 800, then the burn adds the 1200 attack of the
  // monster it destroyed, leaving 5700.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 300 - 800 - 1200);
  board.EndTurn().Resolve();
  // Two turns have to end before it is my turn again and the effect can be used once more.
  board.EndTurn().Resolve();
  board.Activate(arm).Resolve();
  EXPECT_TRUE(arm.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(wearer.GetAttack(), 1000);
  EXPECT_FALSE(board.CanActivate(arm));
}

// In the opponent's turn their attacker, destroyed by the wearer, moves on from the Graveyard by
// its own trigger's cost before the burn is made: a card that has moved on, even back to the
// Graveyard, is a new one and burns for nothing.
TEST(SynchroActivations, TheBurnForgetsAKillThatMovedOnBeforeItsLink) {
  // These local names hide the kLeftAlone used by the table of an earlier test; here it is only a
  // number.
  enum { kLeftAlone, kBanished, kBackAsNew };
  for (int way : {kLeftAlone, kBanished, kBackAsNew}) {
    SCOPED_TRACE(way);
    Board board;
    Card arm = board.Place(me, LOCATION_MZONE, 29071332);
    Card wearer = board.Place(me, LOCATION_MZONE);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
    board.Activate(arm).Choose(wearer).Resolve();
    board.EndTurn().Resolve();
    if (way == kBanished) board.BanishesItselfOn(foe, EVENT_BATTLE_DESTROYED, true);
    if (way == kBackAsNew) ComesBackToTheGraveyardOn(board, foe, EVENT_BATTLE_DESTROYED);
    board.Attack(foe, wearer).Resolve();
    EXPECT_TRUE(foe.IsLocation(way == kBanished ? LOCATION_REMOVED : LOCATION_GRAVE));
    // The foe attacks 1200 into 2000 and its controller loses 800 every time. Left alone it adds a
    // burn of 1200, leaving 6000; otherwise 7200 remain. Only this sum tells the card left alone
    // from the one that came back, since both end in the Graveyard.
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 800 - (way == kLeftAlone ? 1200 : 0));
  }
}

TEST(SynchroActivations, TurnedFacedownItDoesNotEquip) {
  Board board;
  Card arm = board.Place(me, LOCATION_MZONE, 29071332);
  Card wearer = board.Place(me, LOCATION_MZONE);
  // Face-down when the effect resolves, it stays in its monster zone and the wearer keeps its
  // plain 1000.
  board.Activate(arm).Meanwhile([&] { Duel::ChangePosition(arm, POS_FACEDOWN_DEFENSE); }).Resolve();
  EXPECT_TRUE(arm.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(wearer.GetAttack(), 1000);
}

TEST(SynchroActivations, ItEquipsAnOpponentsMonsterToo) {
  Board board;
  Card arm = board.Place(me, LOCATION_MZONE, 29071332);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The opponent's monster is the only other one on the field, so it is equipped without a choice
  // and gets the same gain, from 1000 to 2000.
  board.Activate(arm).Resolve();
  EXPECT_EQ(arm.GetEquipTarget(), theirs);
  EXPECT_EQ(theirs.GetAttack(), 2000);
}

TEST(SynchroActivations, WithoutItsTargetOrAZoneTheEquipGoesToTheGraveyard) {
  for (bool target_leaves : {true, false}) {
    Board board;
    Card arm = board.Place(me, LOCATION_MZONE, 29071332);
    Card wearer = board.Place(me, LOCATION_MZONE);
    // Four traps leave a single free zone for the equip, which the set card below takes in the
    // second run.
    board.Fill(me, LOCATION_SZONE, 4, {.type = TYPE_TRAP});
    Card last = board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
    board.Activate(arm)
        .Meanwhile([&] {
          if (target_leaves) {
            Duel::SendtoHand(wearer, REASON_EFFECT);
          } else {
            Duel::SSet(me, last);
          }
        })
        .Resolve();
    // The reason must be the rules and not the effect: the card goes to the Graveyard because it
    // cannot be equipped, not because the effect sends it there.
    EXPECT_TRUE(arm.IsLocation(LOCATION_GRAVE) && arm.IsReason(REASON_RULE));
  }
}

}  // namespace

// The summon from the hand is declared for no player, whoever uses the card: here its user is the
// opponent.
TEST(SynchroActivations, TheSummonFromTheHandIsDeclaredForNoPlayer) {
  Board board(kTheirTurn);
  Card fairy = board.Place(opponent, LOCATION_MZONE, 25862681);
  Card small = board.Place(opponent, LOCATION_HAND);
  board.Activate(fairy)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
      .Resolve();
  EXPECT_TRUE(small.IsLocation(LOCATION_MZONE));
}
