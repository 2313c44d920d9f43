/*
 * Checks three Paleozoic Traps, a Fusion Monster and two Primite Traps by playing them on scripted
 * boards. The opening tests cover the self-summon that the three Traps have in common, and the
 * later ones take the cards by their own effects. Effects that leave no card moved are read from
 * Life Points, through monsters that gain 100 or a watcher that reacts to targeting. Limits per
 * turn or per chain outlive a resolution, so a test either starts another Board or uses the
 * leftover state on purpose.
 */
#include "board.h"

namespace {

constexpr Passcode kReturner = 1154611, kBooster = 2376209, kDrawer = 24903843, kFusion = 26462013,
                   kSummonNegator = 27556460, kBanisher = 29095457;
// The Traps that share the self-summon; the Fusion Monster and the two Primite Traps are left out.
constexpr Passcode kPaleozoics[] = {kReturner, kBooster, kDrawer};

const Plain kNormal = {.type = TYPE_MONSTER | TYPE_NORMAL};
// The Level 5 matters: a Primite monster without it does not unlock the summon negator, as the
// rows of that test show.
const Plain kPrimite = {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_PRIMITE}, .level = 5};

// A face-up monster of the player's whose quick effect gives its controller 100 Life Points.
Card Gainer(Board& board, Player player, const Plain& plain) {
  Card monster = board.Place(player, LOCATION_MZONE, plain);
  // The gain makes a negation visible. The controller ends on 8100 if the effect resolved and on
  // 8000 if it was negated.
  Quick(monster, LOCATION_MZONE)
      .SetOperation([](const Call& call) { Duel::Recover(call.tp, 100, REASON_EFFECT); })
      .Register();
  return monster;
}

// ---- The self-summon that the three Paleozoic Traps share

TEST(Paleozoic, EachComesBackAsAnAquaNormalMonsterWhenAnyTrapCardIsActivated) {
  for (Passcode code : kPaleozoics) {
    SCOPED_TRACE(code);
    Board board;
    Card fossil = board.Place(me, LOCATION_GRAVE, code);
    Card trap = board.PlaceQuick(opponent);
    board.Activate(trap).By(me).Respond(fossil).Resolve();
    ASSERT_TRUE(fossil.IsLocation(LOCATION_MZONE));
    // The card must stop being a Trap while it is a monster, or effects that look for Traps would
    // still find it on the field.
    EXPECT_TRUE(fossil.IsType(TYPE_NORMAL) && !fossil.IsType(TYPE_TRAP));
    EXPECT_TRUE(fossil.IsRace(RACE_AQUA) && fossil.IsAttribute(ATTRIBUTE_WATER));
    EXPECT_EQ(fossil.GetLevel(), 2);
    EXPECT_EQ(fossil.GetAttack(), 1200);
    EXPECT_EQ(fossil.GetDefense(), 0);
    EXPECT_TRUE(fossil.IsSetCard(SET_PALEOZOIC));

    // Its own controller's monster effects do not touch it; a Spell's effect does, and it is
    // banished as it leaves.
    board
        .Do(
            me, [fossil](const Call&) { Duel::Destroy(fossil, REASON_EFFECT); }, TYPE_MONSTER)
        .Resolve();
    EXPECT_TRUE(fossil.IsLocation(LOCATION_MZONE));
    // The redirect replaces the Graveyard as the destination, so the card cannot come back this
    // way a second time.
    board.Destroy(opponent, fossil).Resolve();
    EXPECT_TRUE(fossil.IsLocation(LOCATION_REMOVED));
  }
}

TEST(Paleozoic, ASpellOrATrapEffectThatIsNoActivationIsNotAnswered) {
  Board board;
  Card fossil = board.Place(me, LOCATION_GRAVE, kBooster);
  // A card is activated here, but it is a Spell, so the fossil stays silent.
  board.Activate(board.PlaceQuick(opponent, TYPE_SPELL)).NeverOffering(fossil).Resolve();
  // Do starts an effect without activating a card. Its Trap type alone must not be enough to wake
  // the fossil.
  board
      .Do(
          opponent, [](const Call&) {}, TYPE_TRAP)
      .NeverOffering(fossil)
      .Resolve();
  board
      .Do(
          opponent, [](const Call&) {}, TYPE_MONSTER)
      .NeverOffering(fossil)
      .Resolve();
  EXPECT_TRUE(fossil.IsLocation(LOCATION_GRAVE));
}

// A summon that fails leaves the card in the Graveyard, and its flag keeps it out of the rest of
// that chain; another Paleozoic card may still answer a later Trap Card of the chain.
TEST(Paleozoic, EachCardAnswersOncePerChain) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kReturner);
  Card second = board.Place(me, LOCATION_GRAVE, kBooster);
  Card trap = board.PlaceQuick(opponent), again = board.PlaceQuick(opponent);
  // The chain holds two Trap Cards of the opponent's, and a different fossil answers each. Both
  // are summoned when it resolves.
  board.Activate(trap)
      .By(me)
      .Respond(first)
      .By(opponent)
      .Respond(again)
      .By(me)
      .Respond(second)
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));

  Board full;
  Card fossil = full.Place(me, LOCATION_GRAVE, kReturner);
  // Four monsters leave exactly one zone, enough for the fossil to be offered.
  Group monsters = full.Fill(me, LOCATION_MZONE, 4);
  Card one = full.PlaceQuick(opponent), two = full.PlaceQuick(opponent);
  full.Activate(one)
      .By(me)
      .Respond(fossil)
      .Meanwhile([&] { Duel::SpecialSummon(full.Place(me, LOCATION_HAND), me); })
      .Resolve();
  EXPECT_TRUE(fossil.IsLocation(LOCATION_GRAVE));
  // A freed zone and a new chain are both needed. The fossil may then answer again in the same
  // turn, which shows that its flag ends with the chain.
  full.Destroy(opponent, monsters.GetFirst()).Resolve();
  full.Activate(two).By(me).Respond(fossil).Resolve();
  EXPECT_TRUE(fossil.IsLocation(LOCATION_MZONE));
}

// ---- The three activations

TEST(Paleozoic, TheReturnerSendsABanishedCardOfEitherPlayerToTheGraveyard) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kReturner);
  Card banished = board.Place(opponent, LOCATION_REMOVED);
  board.Activate(trap).Choose({banished}).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_GRAVE));
  // The card counts as returned to the Graveyard and not as sent there, a difference that other
  // effects can read.
  EXPECT_TRUE(banished.IsReason(REASON_RETURN));

  Card other = board.Place(me, LOCATION_SZONE, kReturner);
  Card gone = board.Place(me, LOCATION_REMOVED);
  board.Activate(other)
      .Choose({gone})
      .Meanwhile([&] { Duel::SendtoHand(gone, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(gone.IsLocation(LOCATION_HAND));
}

TEST(Paleozoic, TheBoosterGivesAnyFaceupMonster500UntilTheEndOfTheTurn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBooster);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // A face-down monster is no target, so the choice below holds the face-up one alone.
  board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(trap).Choose({theirs}).Resolve();
  // The default 1000 points become 1500, in attack and in defense alike.
  EXPECT_EQ(theirs.GetAttack(), 1500);
  EXPECT_EQ(theirs.GetDefense(), 1500);
  board.EndTurn().Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1000);

  // The turn has passed to the opponent, so the second half uses a copy on their side.
  Card other = board.Place(opponent, LOCATION_SZONE, kBooster);
  Card flipped = board.Place(me, LOCATION_MZONE);
  board.Activate(other)
      .Choose({flipped})
      .Meanwhile([&] { Duel::ChangePosition(flipped, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(flipped, POS_FACEUP_ATTACK);
  EXPECT_EQ(flipped.GetAttack(), 1000);
}

// It targets, and may be activated in the Damage Step, before damage is calculated.
TEST(Paleozoic, TheBoosterTargetsAndTurnsABattleInTheDamageStep) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kBooster);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1200});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Attack(attacker, mine)
      .By(me)
      .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, trap)
      .Choose({mine})
      .Respond(watcher)
      .Resolve();
  // Boosted from 1200 to 1700, my monster beats the attacker's 1500 and deals 200 damage. The 100
  // comes from the watcher, so the total is 7900; without targeting it would be 7800.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 + 100 - 200) << "the monster was targeted";
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
}

TEST(Paleozoic, TheDrawerDiscardsAnotherPaleozoicCardToDrawTwo) {
  for (auto [discarded, offered] :
       {std::pair(Plain{.type = TYPE_TRAP, .setcodes = {SET_PALEOZOIC}}, true),
        {Plain{.type = TYPE_TRAP}, false}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kDrawer);
    Card card = board.Place(me, LOCATION_HAND, discarded);
    ASSERT_EQ(board.CanActivate(trap), offered);
    if (!offered) continue;
    board.Activate(trap).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE) && card.IsReason(REASON_DISCARD));
    // The only card in hand was discarded, so these two are the cards drawn.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
  }
  // With the card discarded by something else first, nothing is drawn.
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDrawer);
  Card card = board.Place(me, LOCATION_HAND, kReturner);
  // The discard belongs to the resolution and is not paid beforehand, which is why the card can
  // still be lost in between.
  board.Activate(trap).Meanwhile([&] { Duel::SendtoGrave(card, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);

  // Not while its own player cannot draw, though the opponent can.
  Board locked;
  Card held = locked.Place(me, LOCATION_SZONE, kDrawer);
  locked.Place(me, LOCATION_HAND, kReturner);
  locked.Affect(me, EFFECT_CANNOT_DRAW);
  EXPECT_FALSE(locked.CanActivate(held));
}

// ---- The Primite Fusion monster

TEST(Paleozoic, ThePrimiteFusionGains1000ForEachNormalMaterial) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // An otherwise blank Spell gets a Fusion Summon effect, so the monster is summoned with real
  // materials for its gain to count.
  Fusion::RegisterSummonEff(spell);
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card primite = board.Place(me, LOCATION_HAND, kPrimite);
  Group normals = board.Fill(me, LOCATION_HAND, 3, kNormal);
  board.Activate(spell).Choose({fusion}).Choose(normals + primite).Resolve();
  ASSERT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  // The base is 1000 and three Normal materials add 1000 each. The Primite is a material too, but
  // as an Effect Monster it adds nothing.
  EXPECT_EQ(fusion.GetAttack(), 4000);
  // The gain ends, not to return, when its effects are negated.
  board
      .Do(opponent,
          [fusion](const Call& call) {
            // The negation lapses in the End Phase, so the last check reads the attack after it is
            // gone and still expects 1000.
            step::NegateMonster(call.Handler(), fusion,
                                RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_END);
          })
      .Resolve();
  EXPECT_EQ(fusion.GetAttack(), 1000);
  board.EndTurn().Resolve();
  EXPECT_EQ(fusion.GetAttack(), 1000);
}

TEST(Paleozoic, ThePrimiteFusionNegatesOpponentsMonsterEffectsWithinItsNormalCount) {
  struct Case {
    Plain activator;
    int normals;
    bool negated;
  };
  // The effect is negated when the activator's Level does not exceed the number of Normal
  // Monsters: 3 against 3 is negated, 3 against 2 is not. Xyz and Link Monsters are measured by
  // Rank and Link Rating, given here through the same field.
  for (Case row : {Case{{.level = 3}, 3, true},
                   {{.level = 3}, 2, false},
                   {{.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_XYZ, .level = 4}, 4, true},
                   {{.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_XYZ, .level = 4}, 3, false},
                   {{.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_LINK, .level = 2}, 2, true},
                   {{.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_LINK, .level = 2}, 1, false},
                   {{.level = 1}, 0, false}}) {
    SCOPED_TRACE(row.normals);
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_MZONE, kFusion);
    board.Fill(me, LOCATION_GRAVE, row.normals, kNormal);
    // This face-down Normal Monster must not be counted. If it were, the row with Level 3 against
    // 2 would reach 3 and be negated.
    board.Place(me, LOCATION_MZONE, kNormal, {.position = POS_FACEDOWN_DEFENSE});
    Card gainer = Gainer(board, opponent, row.activator);
    board.Activate(gainer).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), row.negated ? 8000 : 8100);
  }
  // Its own controller's effects are never negated.
  Board board;
  board.Place(me, LOCATION_MZONE, kFusion);
  board.Fill(me, LOCATION_GRAVE, 4, kNormal);
  // Level 1 against four Normal Monsters would be well within the limit, so the 8100 is due to the
  // controller alone.
  board.Activate(Gainer(board, me, {.level = 1})).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8100);
}

TEST(Paleozoic, ThePrimiteFusionCallsANormalMonsterOnlyWhenItLeavesTheField) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card normal = board.Place(me, LOCATION_DECK, kNormal);
  board.Place(me, LOCATION_DECK, kNormal);  // I choose between the two
  // An Effect Monster in the Deck is no candidate, Primite or not.
  board.Place(me, LOCATION_DECK, kPrimite);
  board.Destroy(opponent, fusion).Trigger(fusion).Choose({normal}).Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE) && normal.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(normal.IsControler(me));

  Board hand;
  Card discarded = hand.Place(me, LOCATION_HAND, kFusion);
  hand.Place(me, LOCATION_DECK, kNormal);
  // Going from the hand to the Graveyard does not trigger the effect, although a Normal Monster is
  // waiting in the Deck.
  hand.SendToGrave(me, discarded).NeverOffering(discarded).Resolve();
}

// ---- The Primite Traps

TEST(Paleozoic, TheSummonNegatorBanishesTheOpponentsSummonWhileAMonsterUnlocksIt) {
  struct Case {
    Plain unlocking;
    bool offered;
  };
  // A Normal Monster or a Level 5 Primite unlocks the trap. A Primite without that Level does not,
  // nor does a Token, even though TYPES_TOKEN includes the Normal type.
  for (Case row : {Case{kNormal, true},
                   {kPrimite, true},
                   {{.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_PRIMITE}}, false},
                   {{.type = TYPE_MONSTER | TYPE_EFFECT}, false},
                   {{.type = TYPES_TOKEN}, false}}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kSummonNegator);
    board.Place(me, LOCATION_MZONE, row.unlocking);
    Card summoned = board.Place(opponent, LOCATION_HAND);
    if (!row.offered) {
      board.Summon(summoned).NeverOffering(trap).Resolve();
      continue;
    }
    board.Summon(summoned).By(me).Respond(trap).Resolve();
    EXPECT_TRUE(summoned.IsLocation(LOCATION_REMOVED));
    // Once per turn between its two activations: the next turn it answers a Special Summon.
    Card second = board.Place(me, LOCATION_SZONE, kSummonNegator);
    Card called = board.Place(opponent, LOCATION_HAND);
    // The procedure lets the monster summon itself from the hand without starting a chain, the
    // kind of Special Summon this trap can negate.
    FreeProcedure(called, LOCATION_HAND).Register();
    board.SpecialSummon(called).NeverOffering(second).Resolve();
    EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
    // Two turns pass, so it is the opponent's turn again and the limit has been lifted for the
    // second copy.
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    Card next = board.Place(opponent, LOCATION_HAND);
    FreeProcedure(next, LOCATION_HAND).Register();
    board.SpecialSummon(next).By(me).Respond(second).Resolve();
    EXPECT_TRUE(next.IsLocation(LOCATION_REMOVED));
  }
}

// Unless it is unaffected by that redirect, which then leaves it to go where it would.
TEST(Paleozoic, TheSummonNegatorSetsItselfInYourStandbyPhaseAndIsBanishedOnLeaving) {
  for (bool unaffected : {false, true}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_GRAVE, kSummonNegator);
    if (unaffected)
      board.Affect(trap, EFFECT_IMMUNE_EFFECT,
                   [](Effect, Effect te) { return te.GetCode() == EFFECT_LEAVE_FIELD_REDIRECT; });
    // Here a Primite of any Level is enough, unlike for the negation, which asks for Level 5.
    board.Place(me, LOCATION_MZONE,
                {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_PRIMITE}});
    EXPECT_FALSE(board.CanActivate(trap));
    // The turn passes from the opponent to me, and the trap answers in my Standby Phase; just
    // before, in the opponent's turn, it was refused.
    board.EndTurn().RespondWhen([] { return Duel::IsPhase(PHASE_STANDBY); }, trap).Resolve();
    ASSERT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown());
    board.Destroy(opponent, trap).Resolve();
    EXPECT_EQ(trap.GetLocation(), unaffected ? LOCATION_GRAVE : LOCATION_REMOVED) << unaffected;
  }
}

// Once per turn by name, a second copy waits; and a copy that left the Graveyard first is not Set.
TEST(Paleozoic, TheSummonNegatorSetsOneCopyATurnAndOnlyFromTheGraveyard) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_GRAVE, kSummonNegator);
  Card other = board.Place(me, LOCATION_GRAVE, kSummonNegator);
  board.Place(me, LOCATION_MZONE, kPrimite);
  board.EndTurn()
      .RespondWhen([] { return Duel::IsPhase(PHASE_STANDBY); }, trap)
      .NoLongerOffering(other)
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && other.IsLocation(LOCATION_GRAVE));

  Board gone({.turn_player = opponent});
  Card banished = gone.Place(me, LOCATION_GRAVE, kSummonNegator);
  gone.Place(me, LOCATION_MZONE, kPrimite);
  gone.EndTurn()
      .RespondWhen([] { return Duel::IsPhase(PHASE_STANDBY); }, banished)
      .Meanwhile([&] { Duel::Remove(banished, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
}

TEST(Paleozoic, TheBanisherRevealsACardUnlessAMonsterSparesItAndBanishesWhatItNegates) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBanisher);
  Card shown = board.Place(me, LOCATION_HAND, kNormal);
  // The copy of the trap in the hand may not be revealed, so the Normal Monster is shown without a
  // choice.
  board.Place(me, LOCATION_HAND, kBanisher);
  Card target = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
  // A Normal Monster has no effect to negate and is not offered as a target.
  board.Place(opponent, LOCATION_MZONE, kNormal);
  board.Activate(trap).Choose({target}).Resolve();
  EXPECT_TRUE(board.WasShown(shown, opponent));
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
  // Once per turn by name.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
  // A new target and a new card to reveal are supplied, so the limit by name is what refuses the
  // next copy.
  board.Place(me, LOCATION_HAND, kNormal);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kBanisher)));

  // A second copy is no card to reveal; without a monster that spares the cost it is not offered.
  Board copy;
  Card second = copy.Place(me, LOCATION_SZONE, kBanisher);
  copy.Place(me, LOCATION_HAND, kBanisher);
  copy.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
  EXPECT_FALSE(copy.CanActivate(second));
  // With both, the player chooses; the monster spares the reveal.
  copy.Place(me, LOCATION_MZONE, kNormal);
  // The hand now holds a card that could be revealed, which makes sparing the cost a choice and
  // not the only way.
  Card hidden = copy.Place(me, LOCATION_HAND, kPrimite);
  // The chosen option skips the reveal, so the opponent never sees the card in the hand.
  copy.Activate(second).Option(aux::Stringid(kBanisher, 3)).Resolve();
  EXPECT_FALSE(copy.WasShown(hidden, opponent));
}

TEST(Paleozoic, TheBanisherSetsItselfFromTheGraveyardWhileYouControlAPrimite) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kBanisher);
  EXPECT_FALSE(board.CanActivate(trap));
  board.Place(me, LOCATION_MZONE, kPrimite);
  board.Activate(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsControler(me));
  board.Destroy(opponent, trap).Resolve();
  // Once Set this way, the trap goes to the Graveyard as usual when destroyed. The Primite is
  // still there, so the refusal that follows comes from the limit per turn.
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(trap));

  // A copy that left the Graveyard before it resolves is not Set.
  Board gone;
  Card banished = gone.Place(me, LOCATION_GRAVE, kBanisher);
  gone.Place(me, LOCATION_MZONE, kPrimite);
  gone.Activate(banished)
      .Meanwhile([&] { Duel::Remove(banished, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
}

// Both Traps name their phase hints once, as the one mask read in both turns.
TEST(Paleozoic, TheReturnerAndTheSummonNegatorGiveTheirPhaseHintsAsOneMask) {
  // The place is where the card is put for the test, and the range is where the effect to look up
  // applies. They differ for the activation of the returner, which has no range.
  struct Case {
    Passcode code;
    Location place;
    EffectType type;
    Location range;
    Timing mask;
  } cases[] = {
      {kReturner, LOCATION_SZONE, EFFECT_TYPE_ACTIVATE, LOCATION_NONE,
       TIMING_STANDBY_PHASE | TIMING_END_PHASE},
      {kSummonNegator, LOCATION_GRAVE, EFFECT_TYPE_QUICK_O, LOCATION_GRAVE, TIMING_STANDBY_PHASE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Board board;
    // The same mask is passed twice, once for each player's turn, so a hint given for one turn
    // alone would fail.
    ExpectHintTimings(board.Place(me, c.place, c.code), c.type, c.range, c.mask, c.mask);
  }
}

}  // namespace
