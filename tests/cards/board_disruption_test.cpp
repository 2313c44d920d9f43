/*
 * Plays out single-card scenarios that turn, negate, freeze, steal, swap or destroy monsters, and
 * checks the field, the negation and the life points afterwards. A scenario places its cards on a
 * Board, queues an activation, summon or attack, adds answers such as Choose, Respond or Option,
 * and ends the chain with Resolve. Meanwhile slips a change in between activation and resolution,
 * which is how the tests separate what is needed to activate from what is needed to resolve. Plain
 * gives a card's printed values and Lying the way it is placed. The damage sums rest on 8000 life
 * points and a default attack of 1000.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// These numbers choose the card under test when handed to Place. kThreeTricks also keys the option
// strings and a flag further down, so that number has to agree in all three uses.
constexpr Passcode kTurnOver = 19739265;
constexpr Passcode kStandDown = 19974890;
constexpr Passcode kDouble = 21846145;
constexpr Passcode kFreeze = 22748199;
constexpr Passcode kSwitchTrack = 22866836;
constexpr Passcode kThreeTricks = 23446369;
constexpr Passcode kSwapAll = 30426226;
constexpr Lying kFaceDown = {.position = POS_FACEDOWN_DEFENSE};
constexpr Lying kDefending = {.position = POS_FACEUP_DEFENSE};
const Plain kEffectMonster = {.type = TYPE_EFFECT};
const Plain kCaster = {.race = RACE_SPELLCASTER};
const Plain kMachineXyz = {.type = TYPE_XYZ, .race = RACE_MACHINE};

// The first check fails to activate although the opponent has two monsters: a Link Monster has no
// Defense Position, and the guarded one cannot be targeted. Only when hidden arrives does the
// opposing side hold a legal choice.
TEST(BoardDisruption, OneMonsterOfEachSideIsTurnedOver) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kTurnOver);
  Card copy = board.Place(me, LOCATION_HAND, kTurnOver);
  Group mine = board.Fill(me, LOCATION_MZONE, 2);
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_LINK, .level = 1});
  Card guarded = board.Place(opponent, LOCATION_MZONE, {}, kFaceDown);
  // The guarded monster lies face-down, where an effect on it would normally not count.
  // EFFECT_FLAG_SET_AVAILABLE keeps the target protection working there; without it the spell
  // could be activated one step too early.
  board.Affect(guarded, EFFECT_CANNOT_BE_EFFECT_TARGET).AddProperty(EFFECT_FLAG_SET_AVAILABLE);
  EXPECT_FALSE(board.CanActivate(spell));
  Card hidden = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_FLIP}, kFaceDown);
  FlipEffect(hidden).Does(action::DamageOpponent(100)).Register();
  board.Activate(spell).Choose({mine[0], hidden}).Resolve();
  EXPECT_EQ(mine[0].GetPosition(), POS_FACEDOWN_DEFENSE);
  EXPECT_EQ(hidden.GetPosition(), POS_FACEUP_DEFENSE);
  // The flip effect belongs to the opponent's monster, so its "opponent" is me: 8000 - 100 = 7900.
  // The loss proves that turning the monster up by the spell counts as a flip.
  EXPECT_EQ(Duel::GetLP(me), 7900);
  // mine[1] and hidden are still on the field, so the refusal does not come from a side without
  // monsters; it is the second copy in one turn that is barred.
  EXPECT_FALSE(board.CanActivate(copy));
}

// Both targets are chosen at activation, but the pair need not be whole at resolution. My monster
// is destroyed while the link waits, and the remaining one is still turned face-down.
TEST(BoardDisruption, AMonsterIsTurnedOverThoughTheOtherLeft) {
  Board board;
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(board.Place(me, LOCATION_HAND, kTurnOver))
      .Choose({mine, theirs})
      .Meanwhile([&] { Duel::Destroy(mine, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(theirs.IsFacedown());
}

// The trap belongs to the opponent and is played in my turn. Two freshly summoned monsters do not
// open it while my third is still face-down; once that one has been turned up there is one to turn
// to Defense and two left in Attack Position.
TEST(BoardDisruption, NewMonstersCannotAttackBesideADefender) {
  Board board;
  Card trap = board.Place(opponent, LOCATION_SZONE, kStandDown);
  Card normal = board.Place(me, LOCATION_HAND);
  Card special = board.Place(me, LOCATION_HAND);
  Card flipped = board.Place(me, LOCATION_MZONE, {}, kFaceDown);
  board.Summon(normal).Resolve();
  board.SummonByEffect(special).Resolve();
  EXPECT_FALSE(board.CanActivate(trap));
  board.Reposition(flipped).Resolve();
  board.Activate(trap).Resolve();
  EXPECT_EQ(flipped.GetPosition(), POS_FACEUP_DEFENSE);
  EXPECT_TRUE(normal.IsAttackPos() && special.IsAttackPos());
  // Both monsters arrived this turn, one by Normal Summon and one by an effect, and neither may
  // attack. The ban hangs on the defender: when it is destroyed below, the same monster may attack
  // again in the same turn.
  EXPECT_FALSE(board.CanAttack(normal) || board.CanAttack(special));
  board.Destroy(me, flipped).Resolve();
  EXPECT_TRUE(board.CanAttack(normal));
}

// The banished card has to agree with the target in kind, in level, rank or link rating, in
// attribute and in race. The near misses differ in one of these each, so the refusal before match
// is placed shows that none of the four is skipped.
TEST(BoardDisruption, ADoubleMatchesLevelRankOrLinkRatingInKind) {
  for (CardType kind : {TYPE_EFFECT, TYPE_XYZ, TYPE_LINK}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kDouble);
    // The target is an Effect Monster whatever its kind, while the stocked Xyz and Link cards lack
    // TYPE_EFFECT. The match therefore depends on being Xyz, Link or neither, not on the whole
    // type mask.
    Card monster = board.Place(opponent, LOCATION_MZONE, {.type = kind | TYPE_EFFECT, .level = 2});
    auto stock = [&](const Plain& plain) {
      // Xyz and Link Monsters live in the Extra Deck, the rest in the Deck, so the trap has to
      // look in both places across the three rounds.
      return board.Place(me, plain.type == TYPE_EFFECT ? LOCATION_DECK : LOCATION_EXTRA, plain);
    };
    for (CardType other : {TYPE_EFFECT, TYPE_XYZ, TYPE_LINK}) {
      // Cards of another kind get the right number 2 and the card of the same kind gets 3. For a
      // Link target that means a level 2, a rank 2 and a link rating of 3, and none of them fits.
      stock({.type = other, .level = other == kind ? 3 : 2});
    }
    stock({.type = kind, .attribute = ATTRIBUTE_FIRE, .level = 2});
    stock({.type = kind, .race = RACE_FISH, .level = 2});
    EXPECT_FALSE(board.CanActivate(trap));
    Card match = stock({.type = kind, .level = 2});
    board.Activate(trap).Resolve();
    EXPECT_TRUE(match.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(monster.IsControler(me));
    // The match has the same values but another name, so control is taken without negation. The
    // next test covers the shared name.
    EXPECT_FALSE(monster.IsDisabled());
  }
}

TEST(BoardDisruption, ADoubleOfTheSameNameNegatesUntilControlChanges) {
  Board board;
  Card monster = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
  // The alias gives the Deck card the name of the opposing monster, which is what adds the
  // negation. The remaining values come from the defaults, as the target's do, so the two also
  // match in kind, level, attribute and race.
  board.Place(me, LOCATION_DECK, {.alias = monster.GetCode()});
  board.Activate(board.Place(me, LOCATION_SZONE, kDouble)).Resolve();
  board.Place(opponent, LOCATION_MZONE, kEffectMonster);
  board.Place(me, LOCATION_DECK, kEffectMonster);
  // A new target and a new match have just been placed, so this copy fails for being the second in
  // the turn and not for want of cards.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kDouble)));
  board.EndTurn().Resolve();
  // Checked after the turn has ended: neither the control nor the negation is limited to the turn
  // of activation.
  EXPECT_TRUE(monster.IsControler(me) && monster.IsDisabled());
  board.Do(opponent, [&](const Call&) { Duel::GetControl(monster, opponent); }).Resolve();
  EXPECT_FALSE(monster.IsDisabled());
}

// Banishing the match is part of the resolution, and control depends on it. With the only match
// sent to the Graveyard while the link waits, nothing can be banished and the monster stays where
// it was.
TEST(BoardDisruption, WithoutTheDoubleControlStays) {
  Board board;
  Card monster = board.Place(opponent, LOCATION_MZONE);
  Card match = board.Place(me, LOCATION_DECK);
  board.Activate(board.Place(me, LOCATION_SZONE, kDouble))
      .Meanwhile([&] { Duel::SendtoGrave(match, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(monster.IsControler(opponent));
}

// Either of the two names will do, but it must be face-up: the face-down copy placed first does
// not open the spell. The named card is then destroyed while the link waits, and the negation goes
// through regardless.
TEST(BoardDisruption, TheNamedCardIsNeededOnlyToActivateTheMassNegation) {
  for (Passcode name : {CARD_BLUEEYES_W_DRAGON, CARD_DARK_MAGICIAN}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 22634473);
    Group theirs = board.Fill(opponent, LOCATION_MZONE, 2, kEffectMonster);
    Card mine = board.Place(me, LOCATION_MZONE, kEffectMonster);
    board.Place(me, LOCATION_MZONE, name, kFaceDown);
    EXPECT_FALSE(board.CanActivate(spell));
    Card named = board.Place(me, LOCATION_MZONE, name);
    board.Activate(spell).Meanwhile([&] { Duel::Destroy(named, REASON_EFFECT); }).Resolve();
    EXPECT_EQ(theirs.FilterCount(&Card::IsDisabled), 2);
    // The negation reaches the opponent's monsters alone, although mine is an Effect Monster as
    // well.
    EXPECT_FALSE(mine.IsDisabled());
    board.Place(me, LOCATION_MZONE, name);
    board.Place(opponent, LOCATION_MZONE, kEffectMonster);
    // A face-up named card and an unnegated opposing Effect Monster were placed just before, so
    // what closes the second copy is the one already used this turn.
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, 22634473)));
    board.EndTurn().Resolve();
    EXPECT_EQ(theirs.FilterCount(&Card::IsDisabled), 0);
  }
}

// The trap is the opponent's and waits for a WATER monster on its own side; the WATER monster on
// mine does not count, as the first refusal shows. It is then chained to the effect of its target.
TEST(BoardDisruption, AFrozenMonsterLosesItsLinkItsEffectsAndItsAttacks) {
  Board board;
  Card trap = board.Place(opponent, LOCATION_SZONE, kFreeze);
  Card monster =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_WATER});
  Ignition(monster, LOCATION_MZONE).Does(action::DamageOpponent(100)).Register();
  EXPECT_FALSE(board.CanActivate(trap));
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  board.Activate(monster).Respond(trap).Resolve();
  // The monster's effect would have cost the opponent 100. The full 8000 shows that the link
  // already on the chain is negated too, not just later activations.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  board.EndTurn().Resolve();
  // Two turn ends lead back to my turn. After a single one the opponent would be the turn player,
  // and my monster could not attack whether frozen or not.
  board.EndTurn().Resolve();
  EXPECT_TRUE(monster.IsDisabled());
  EXPECT_FALSE(board.CanAttack(monster));
}

// From the Graveyard the trap offers to Set itself when a WATER monster of level 5 or more comes
// to my side. The two calls with NeverOffering miss one condition each: the first monster is the
// opponent's, the second is level 4.
TEST(BoardDisruption, TheFreezeSetsItselfOncePerTurnAndIsThenBanished) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kFreeze);
  auto water = [&](Player player, int level) {
    return board.Place(player, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER, .level = level});
  };
  board.SummonByEffect(water(opponent, 5)).NeverOffering(trap).Resolve();
  Card small = water(me, 4);
  board.SummonByEffect(small).NeverOffering(trap).Resolve();
  // The level 5 monster needs a Tribute, and small is given up for it. A Normal Summon sets the
  // trap off just as a Special Summon does further down.
  board.Summon(water(me, 5)).Choose(small).Trigger(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown());
  Card copy = board.Place(me, LOCATION_GRAVE, kFreeze);
  // This summon meets the conditions, but the first trap has already Set itself this turn, so the
  // copy is not offered. After the turn ends the same kind of summon does trigger it.
  board.SummonByEffect(water(me, 5)).NeverOffering(copy).Resolve();
  board.Destroy(opponent, trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  board.SummonByEffect(water(me, 5)).Trigger(copy).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_SZONE));

  // Unaffected by its redirect, it leaves as it would.
  Board unaffected;
  Card kept = unaffected.Place(me, LOCATION_GRAVE, kFreeze);
  // The value function is asked about each effect te and claims immunity from the leave-field
  // redirect alone. Full immunity would test more than the redirect.
  unaffected.Affect(kept, EFFECT_IMMUNE_EFFECT,
                    [](Effect, Effect te) { return te.GetCode() == EFFECT_LEAVE_FIELD_REDIRECT; });
  unaffected
      .SummonByEffect(
          unaffected.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER, .level = 5}))
      .Trigger(kept)
      .Resolve();
  unaffected.Destroy(opponent, kept).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
}

// The Xyz Monster's position picks the branch. Mode 0 turns it from Attack to Defense and destroys
// the monster; mode 1 turns it from Defense to Attack and destroys the spell.
TEST(BoardDisruption, TheXyzMonstersPositionDecidesWhatIsDestroyed) {
  for (int mode : {0, 1}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kSwitchTrack);
    Card xyz = board.Place(me, LOCATION_MZONE, kMachineXyz, mode == 0 ? Lying{} : kDefending);
    board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
    Card monster = board.Place(opponent, LOCATION_MZONE);
    Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    // The branch for the other position must be closed. In the second round that is mode 0, and
    // the ordinary Machine standing on my side does not open it, since the card to turn has to be
    // an Xyz Monster.
    EXPECT_FALSE(board.CanActivate(trap, 1 - mode));
    board.Activate(trap, mode).Resolve();
    EXPECT_EQ(xyz.GetPosition(), mode == 0 ? POS_FACEUP_DEFENSE : POS_FACEUP_ATTACK);
    EXPECT_EQ(monster.IsOnField(), mode == 1);
    EXPECT_EQ(spell.IsOnField(), mode == 0);
  }
}

// The two halves of the resolution depend on each other in one direction. If the victim is gone
// the Xyz Monster is still turned; if the Xyz Monster is gone it cannot be turned, and the victim
// is spared.
TEST(BoardDisruption, TheDestructionNeedsTheTurnButNotTheReverse) {
  for (bool victim_leaves : {true, false}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kMachineXyz);
    Card victim = board.Place(opponent, LOCATION_MZONE);
    board.Activate(board.Place(me, LOCATION_SZONE, kSwitchTrack))
        .Meanwhile([&] { Duel::SendtoHand(victim_leaves ? victim : xyz, REASON_EFFECT); })
        .Resolve();
    EXPECT_FALSE(victim.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(xyz.IsPosition(POS_FACEUP_DEFENSE), victim_leaves);
  }
}

// The first refusal shows that the warrior does not count as a caster, while an Illusion monster
// does. Both later attack into 2000 with 1000, so the one difference between them is the
// protection.
TEST(BoardDisruption, CastersAreProtectedOncePerTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kThreeTricks);
  Card copy = board.Place(me, LOCATION_HAND, kThreeTricks);
  Card warrior = board.Place(me, LOCATION_MZONE);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  EXPECT_FALSE(board.CanActivate(spell));
  Card illusion = board.Place(me, LOCATION_MZONE, {.race = RACE_ILLUSION});
  board.Activate(spell).Resolve();
  EXPECT_FALSE(board.CanActivate(copy));
  board.Attack(illusion, strong).Resolve();
  board.Attack(warrior, strong).Resolve();
  EXPECT_TRUE(illusion.IsOnField());
  EXPECT_FALSE(warrior.IsOnField());
}

// The opponent's turn is the setting, and the option is picked by its description string. Control
// lasts until that turn ends, then goes back without any further action.
TEST(BoardDisruption, AMonsterIsBorrowedForTheOpponentsTurn) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_SZONE, kThreeTricks);
  board.Place(me, LOCATION_MZONE, kCaster);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Activate(spell).Option(aux::Stringid(kThreeTricks, 2)).Resolve();
  EXPECT_TRUE(monster.IsControler(me));
  board.EndTurn().Resolve();
  EXPECT_TRUE(monster.IsControler(opponent));
}

// In the plain round 1500 meets the ally's 1000: the ally is destroyed and the opponent drops to
// 7500. An immune attacker ignores the redirect and goes on to the caster, so the same 500 is
// taken from me.
TEST(BoardDisruption, AnAttackerBattlesItsAllyUnlessItIsImmune) {
  for (bool immune : {false, true}) {
    Board board({.turn_player = opponent});
    Card spell = board.Place(me, LOCATION_SZONE, kThreeTricks);
    Card caster = board.Place(me, LOCATION_MZONE, kCaster);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    Card ally = board.Place(opponent, LOCATION_MZONE);
    if (immune) board.Affect(attacker, EFFECT_IMMUNE_EFFECT, 1);
    board.Attack(attacker, caster)
        .RespondWhen([] { return Duel::CheckEvent(EVENT_ATTACK_ANNOUNCE).has_value(); }, spell)
        .Option(aux::Stringid(kThreeTricks, 3))
        .Resolve();
    EXPECT_EQ(ally.IsOnField(), immune);
    EXPECT_EQ(caster.IsOnField(), !immune);
    EXPECT_EQ(Duel::GetLP(immune ? me : opponent), 7500);
  }
}

// The battle still names an attacker that an earlier link's cost moved on: sent to the Graveyard,
// or banished and put back as a new card, it no longer attacks, and no redirect is offered for it.
// The other two choices are closed here: the protection was used, and no zone is free to take a
// monster in.
TEST(BoardDisruption, NoRedirectIsOfferedForAnAttackerThatHasLeftTheBattle) {
  for (WhileItWaits moved :
       {kBanishedAndReturned, WhileItWaits{"sent to the Graveyard", [](Card card) {
                                             Duel::SendtoGrave(card, REASON_COST);
                                           }}}) {
    SCOPED_TRACE(moved.what);
    Board board({.turn_player = opponent});
    Card spell = board.Place(me, LOCATION_SZONE, kThreeTricks);
    Card caster = board.Place(me, LOCATION_MZONE, kCaster);
    // With the caster this fills all five main monster zones, which closes the option that takes
    // control of a monster.
    board.Fill(me, LOCATION_MZONE, 4);
    Duel::RegisterFlagEffect(me, kThreeTricks, RESET_PHASE | PHASE_END);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    // Gives the redirect a monster to aim at, so its absence from the offer can only come from the
    // attacker having gone.
    board.Place(opponent, LOCATION_MZONE);
    Quick(attacker, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
        .SetCountLimit(1)
        .SetCost([&](const Call& call) {
          // A cost is also called as a probe, merely to ask whether it could be paid. Moving the
          // attacker then would take it off the field before its effect is activated, so the probe
          // just answers true.
          if (!call.IsProbe()) moved.befalls(attacker);
          return true;
        })
        .SetOperation({})
        .Register();
    board.Attack(attacker, caster).Respond(attacker).NoLongerOffering(spell).Resolve();
    EXPECT_TRUE(spell.IsFacedown());
  }
}

// What befalls the attacker while the redirect waits: turned face-down and up, it still attacks and
// battles the monster beside it; taken by me, it has changed sides and left the attack, and battles
// nothing; banished and returned, it is a new card out of the battle.
TEST(BoardDisruption, TheRedirectMakesOnlyAnAttackerStillInTheAttackBattle) {
  struct Case {
    WhileItWaits meanwhile;
    bool battles;
  };
  // The element type of the list is deduced from the first row, so that one has to name Case; the
  // bare braces after it are converted.
  for (Case row :
       {Case{kTurnedFaceDownAndUp, true}, {kTaken, false}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board({.turn_player = opponent});
    Card spell = board.Place(me, LOCATION_SZONE, kThreeTricks);
    Card caster = board.Place(me, LOCATION_MZONE, kCaster);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    Card ally = board.Place(opponent, LOCATION_MZONE);
    board.Attack(attacker, caster)
        .RespondWhen([] { return Duel::CheckEvent(EVENT_ATTACK_ANNOUNCE).has_value(); }, spell)
        .Option(aux::Stringid(kThreeTricks, 3))
        .Meanwhile([&] { row.meanwhile.befalls(attacker); })
        .Resolve();
    EXPECT_EQ(ally.IsOnField(), !row.battles);
    EXPECT_EQ(Duel::GetLP(opponent), row.battles ? 7500 : 8000);
    // Holds for all three rows: even where the redirected battle does not take place, the attack
    // does not fall back on the caster.
    EXPECT_TRUE(caster.IsOnField());
  }
}

// The monster already in Defense is no candidate, so the attacking one is the target. If it is
// hidden while the link waits, it has to stay face-down: turning it to face-up Defense would
// reveal it.
TEST(BoardDisruption, AnAttackerIsTurnedToDefenseButNotTurnedUp) {
  for (bool hides : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 25880422);
    board.Place(me, LOCATION_MZONE);
    board.Place(opponent, LOCATION_MZONE, {}, kDefending);
    Card monster = board.Place(opponent, LOCATION_MZONE);
    board.Activate(spell)
        .Meanwhile([&] {
          if (hides) Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE);
        })
        .Resolve();
    EXPECT_EQ(monster.GetPosition(), hides ? POS_FACEDOWN_DEFENSE : POS_FACEUP_DEFENSE);
  }
}

TEST(BoardDisruption, ATributeSummonedMonsterTradesItsEffectsForImmunity) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 26822796);
  board.Place(me, LOCATION_MZONE);
  Card monster = board.Place(me, LOCATION_MZONE, kEffectMonster, {.summoned = SUMMON_TYPE_TRIBUTE});
  // One card in my Extra Deck keeps the trap closed, and sending it to the Graveyard opens it. The
  // later test with the same trap has no Extra Deck and can activate at once.
  Card extra = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  EXPECT_FALSE(board.CanActivate(trap));
  board.SendToGrave(me, extra).Resolve();
  board.Activate(trap).Resolve();
  board.Destroy(opponent, monster).Resolve();
  // The opponent's destruction fails because of the immunity, while the negation from the trap
  // itself still holds.
  EXPECT_TRUE(monster.IsOnField());
  EXPECT_TRUE(monster.IsDisabled());
}

// One layout serves both cards: the WATER monster on my side is what kFreeze asks for, and the
// Deck card is the match for kDouble.
TEST(BoardDisruption, ATargetTurnedFaceDownMeanwhileIsLeftAlone) {
  const Plain kWaterEffect = {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_WATER};
  for (Passcode code : {kFreeze, kDouble}) {
    SCOPED_TRACE(code);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, code);
    Card target = board.Place(opponent, LOCATION_MZONE, kWaterEffect);
    board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
    Card match = board.Place(me, LOCATION_DECK, kWaterEffect);
    board.Activate(trap)
        .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    // The target is turned up again before the checks, because an effect wrongly placed on it
    // while face-down might only show once it is face-up.
    board.ChangePosition(opponent, target, POS_FACEUP_ATTACK).Resolve();
    EXPECT_TRUE(target.IsControler(opponent) && match.IsLocation(LOCATION_DECK));
    EXPECT_FALSE(target.IsDisabled() || target.IsHasEffect(EFFECT_CANNOT_ATTACK));
  }
}

TEST(BoardDisruption, AMonsterTurnedFaceDownGetsNeitherNegationNorImmunity) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 26822796);
  Card monster = board.Place(me, LOCATION_MZONE, kEffectMonster, {.summoned = SUMMON_TYPE_TRIBUTE});
  board.Activate(trap)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, monster, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(monster.IsDisabled());
  // The negation is checked above; this destruction tests the other half. Without immunity the
  // monster goes to the Graveyard.
  board.Destroy(opponent, monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

// The trap wants equal, non-zero numbers of at most five, all free to change sides. With 5 against
// 5 neither side has a spare main zone, so that row works only if the monsters really trade
// places.
TEST(BoardDisruption, EqualSidesOfUpToFiveAreSwappedForGood) {
  struct Case {
    int mine, theirs;
    bool pinned, swapped;
  };
  for (Case c : {Case{2, 2, false, true},
                 {5, 5, false, true},
                 {0, 0, false, false},
                 {1, 2, false, false},
                 {6, 6, false, false},
                 {2, 2, true, false}}) {
    SCOPED_TRACE(c.mine);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kSwapAll);
    // Fill is capped at the five main zones. A row with 6 gets its sixth monster per side from the
    // Extra Monster Zones below.
    Group mine = board.Fill(me, LOCATION_MZONE, std::min(c.mine, 5));
    Group theirs = board.Fill(opponent, LOCATION_MZONE, std::min(c.theirs, 5));
    if (c.mine == 6) {
      for (Player player : {me, opponent})
        board.Place(player, LOCATION_EMZONE, {}, {.sequence = 0});
    }
    // A single monster that cannot change control is enough to close the trap, though its
    // neighbours could move.
    if (c.pinned) board.Affect(theirs[1], EFFECT_CANNOT_CHANGE_CONTROL);
    ASSERT_EQ(board.CanActivate(trap), c.swapped);
    if (!c.swapped) continue;
    board.Activate(trap).Resolve();
    // The groups are compared after the turn has ended, so a swap that merely lasted for the turn
    // would fail here.
    board.EndTurn().Resolve();
    EXPECT_TRUE(Duel::GetFieldGroup(me, LOCATION_MZONE).Equal(theirs));
    EXPECT_TRUE(Duel::GetFieldGroup(opponent, LOCATION_MZONE).Equal(mine));
  }
}

}  // namespace
