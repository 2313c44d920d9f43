/*
 * Plays short battles on a simulated board and checks what a battle-damage trigger, or a rule tied
 * to attacking or being targeted, leaves behind in Life Points, zones, positions and stats. Place
 * sets the scene, Attack or another action returns a Play, and the calls chained on it script the
 * answers and interruptions expected before Resolve runs it through. The duel is read through
 * static calls that name no board, so the checks on one Board come before the next Board in the
 * same test is built. Negative cases often sit beside the positive one, with a value just past the
 * limit.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// Passcodes of the cards under test, labelled by the effect checked. Two have a second job: kBurn
// is also announced as a name that is not in the opponent's hand, and kFragile is also the id of
// the flag that marks a destruction still owed.
constexpr Passcode kDraw = 10189126, kTwoAtRandom = 10236520, kDestroy = 10532969,
                   kDeclaredName = 10809984, kGain = 1371589, kOneAtRandom = 15150365,
                   kBurn = 1557341, kRevive = 16632144, kTakeOver = 17679043,
                   kTheirChoice = 18407024, kDrawAndLock = 18960169, kLevelUp = 19012345,
                   kFragile = 23205979, kDirectGain = 24137081, kDeclaredType = 26495087;

int Hand(Player player) { return Duel::GetFieldGroupCount(player, LOCATION_HAND); }

TEST(BattleDamageDealers, OnlyDamageToTheOpponentTriggers) {
  // Attacking a stronger monster hurts me, not them: the draw stays in the Deck.
  Board board;
  Card drawer = board.Place(me, LOCATION_MZONE, kDraw);
  board.Attack(drawer, board.Place(opponent, LOCATION_MZONE, {.attack = 2000})).Resolve();
  EXPECT_EQ(Hand(me), 0);
  // A direct attack draws, unasked.
  Board direct;
  Card second = direct.Place(me, LOCATION_MZONE, kDraw);
  direct.Attack(second).Forced(second).Resolve();
  EXPECT_EQ(Hand(me), 1);
}

TEST(BattleDamageDealers, DirectOnlyAndNotDirectMembers) {
  // kGain answers only an attack on a monster; the others here only a direct attack.
  for (auto [code, on_monster] :
       {std::pair(kGain, true), {kTheirChoice, false}, {kFragile, false}, {kDirectGain, false}}) {
    for (bool direct : {false, true}) {
      SCOPED_TRACE(testing::Message() << code << (direct ? " direct" : " on a monster"));
      Board board;
      Card mine = board.Place(me, LOCATION_MZONE, code, {.position = POS_FACEUP_ATTACK});
      board.Place(opponent, LOCATION_HAND);
      Card theirs = direct ? Card() : board.Place(opponent, LOCATION_MZONE, {.attack = 0});
      // Read before the battle, because kDirectGain raises this very value.
      int atk = mine.GetAttack();
      board.Attack(mine, theirs).Resolve();
      // An exclusive or of the two flags: kGain against a monster gives false != true, so it
      // triggers; kGain attacking directly gives true != true, so it does not.
      bool triggered = direct != on_monster;
      int lp_me = Duel::GetLP(me);
      if (code == kGain) {
        EXPECT_EQ(lp_me, triggered ? 8000 + atk : 8000);
      } else if (code == kDirectGain) {
        EXPECT_EQ(mine.GetAttack(), triggered ? atk + 1000 : atk);
      } else {
        EXPECT_EQ(Hand(opponent), triggered ? 0 : 1);
      }
    }
  }
}

TEST(BattleDamageDealers, TheGainIsTheDamageDealt) {
  // 0 lets the full 1600 through and ends at 9600; 1599 leaves a single point of damage and ends
  // at 8001, which a gain equal to the attacker's ATK would miss.
  for (int defender : {0, 1599}) {
    Board board;
    Card gainer = board.Place(me, LOCATION_MZONE, kGain);  // 1600 ATK
    board.Attack(gainer, board.Place(opponent, LOCATION_MZONE, {.attack = defender})).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8000 + 1600 - defender);
  }
}

// The gain is the damage that the battle dealt: banished and returned while its link waits, and
// stronger in its new life, the card still gains that much and no more.
TEST(BattleDamageDealers, TheGainIsTheDamageDealtWhateverBecomesOfTheCard) {
  Board board;
  Card gainer = board.Place(me, LOCATION_MZONE, kGain);  // 1600 ATK
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 600});
  board.Attack(gainer, defender)
      .Meanwhile([&] {
        // The order matters: an ATK bonus given before the banishment would be lost as the card
        // left the field, and the returned card would be back at 1600.
        BanishAndReturn(gainer);
        gainer.UpdateAttack(1000);
      })
      .Resolve();
  // 1600 - 600 = 1000 was dealt. Computed again from the new 2600 ATK it would be 2000, and the
  // result 10000.
  EXPECT_EQ(Duel::GetLP(me), 8000 + 1000);
}

TEST(BattleDamageDealers, TwoAtRandomNeedFiveCardsThenAndAtResolution) {
  enum { kFive, kFour, kShrinks };
  for (int way : {kFive, kFour, kShrinks}) {
    // A count that took in the Deck would see 4 + 5 = 9 cards and let the discard through, while
    // kFive must succeed with that Deck empty.
    Board board({.deck = way == kFive ? 0 : 5});  // the opponent's Deck is not their hand
    Card fiend = board.Place(me, LOCATION_MZONE, kTwoAtRandom);
    Group hand = board.Fill(opponent, LOCATION_HAND, way == kFour ? 4 : 5);
    if (way == kShrinks) {
      // Meanwhile runs its callback after the trigger has gone on the chain and before it
      // resolves, so the condition holds at activation and fails at resolution.
      board.Attack(fiend)
          .Meanwhile([&] { Duel::SendtoGrave(hand.GetFirst(), REASON_EFFECT); })
          .Resolve();
    } else {
      board.Attack(fiend).Resolve();
    }
    // 4 has two causes: kFour discards nothing, while kShrinks loses the one card sent by the
    // callback and none to the effect.
    EXPECT_EQ(Hand(opponent), way == kFive ? 3 : 4);
  }
}

TEST(BattleDamageDealers, OneAtRandomFromTheDamagedPlayer) {
  Board board;
  Card zombie = board.Place(me, LOCATION_MZONE, kOneAtRandom);
  board.Fill(opponent, LOCATION_HAND, 2);
  // My own card is there to catch a discard taken from the wrong player.
  board.Place(me, LOCATION_HAND);
  board.Attack(zombie).Resolve();
  EXPECT_EQ(Hand(opponent), 1);
  EXPECT_EQ(Hand(me), 1);
  // With an empty hand it still resolves, and nothing is discarded.
  Board empty;
  Card other = empty.Place(me, LOCATION_MZONE, kOneAtRandom);
  empty.Attack(other).Forced(other).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 0);
}

TEST(BattleDamageDealers, TheDamagedPlayerChoosesTheDiscard) {
  Board board;
  Card insect = board.Place(me, LOCATION_MZONE, kTheirChoice);
  Card kept = board.Place(opponent, LOCATION_HAND), lost = board.Place(opponent, LOCATION_HAND);
  board.Attack(insect).By(opponent).Choose({lost}).Resolve();
  EXPECT_TRUE(lost.IsLocation(LOCATION_GRAVE) && lost.IsReason(REASON_DISCARD));
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
}

TEST(BattleDamageDealers, TheOptionalDestructionTargetsTheirMonster) {
  for (bool take : {true, false}) {
    Board board;
    Card beast = board.Place(me, LOCATION_MZONE, kDestroy);
    // Loses the battle to the beast, and the list of targets offered below leaves it out.
    Card attacked = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Place(me, LOCATION_MZONE);
    Play play = board.Attack(beast, attacked);
    if (take) {
      play.Trigger(beast).Offering({other}).Choose({other}).Resolve();
    } else {
      play.Decline(beast).Resolve();
    }
    EXPECT_EQ(other.IsOnField(), !take);
  }
}

TEST(BattleDamageDealers, TheBurnAddsThreeHundred) {
  Board board;
  Card pyro = board.Place(me, LOCATION_MZONE, kBurn);
  board.Attack(pyro).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1500 - 300);
}

TEST(BattleDamageDealers, TheDeclaredNameIsDiscardedFromTheShownHand) {
  for (bool held : {true, false}) {
    Board board;
    Card caster = board.Place(me, LOCATION_MZONE, kDeclaredName);
    Card named = board.Place(opponent, LOCATION_HAND, {.code = 77001});
    Card twin = board.Place(opponent, LOCATION_HAND, {.code = 77001});
    Card other = board.Place(opponent, LOCATION_HAND, {.code = 77002});
    // When not held, the name announced belongs to no card in this hand, so nothing is discarded,
    // yet the hand is still shown.
    board.Attack(caster).Announce(held ? 77001 : kBurn).Resolve();
    EXPECT_TRUE(board.WasShown(other, me));
    EXPECT_EQ(named.IsLocation(LOCATION_GRAVE), held);
    EXPECT_EQ(twin.IsLocation(LOCATION_GRAVE), held);
    EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  }
}

TEST(BattleDamageDealers, TheRevivalAfterADirectAttackIsInDefense) {
  Board board;
  Card aqua = board.Place(me, LOCATION_MZONE, kRevive);
  Card dead = board.Place(me, LOCATION_GRAVE);
  board.Place(opponent, LOCATION_GRAVE);
  board.Attack(aqua).Trigger(aqua).Choose({dead}).Resolve();
  EXPECT_TRUE(dead.IsLocation(LOCATION_MZONE) && dead.IsPosition(POS_FACEUP_DEFENSE));
  Board declined;
  Card other = declined.Place(me, LOCATION_MZONE, kRevive);
  Card stays = declined.Place(me, LOCATION_GRAVE);
  declined.Attack(other).Decline(other).Resolve();
  EXPECT_TRUE(stays.IsLocation(LOCATION_GRAVE));
}

TEST(BattleDamageDealers, TheTakenMonsterIsNegatedCannotAttackAndReturns) {
  Board board;
  Card fiend = board.Place(me, LOCATION_MZONE, kTakeOver);
  // TYPE_EFFECT gives the negation something to act on, and Level 6 against the Level 7 below
  // marks the edge of what may be taken.
  Card taken = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .level = 6});
  Card too_high = board.Place(opponent, LOCATION_MZONE, {.level = 7});
  // No target is named, so this is a direct attack, made although the opponent controls two
  // monsters. Offering lists the Level 6 monster alone, so Level 7 is already ruled out when
  // targets are chosen.
  board.Attack(fiend).Trigger(fiend).Offering({taken}).Choose({taken}).Resolve();
  EXPECT_TRUE(taken.IsControler(me));
  EXPECT_TRUE(taken.IsDisabled());
  EXPECT_TRUE(taken.IsHasEffect(EFFECT_CANNOT_ATTACK));
  EXPECT_TRUE(too_high.IsControler(opponent));
  EXPECT_TRUE(fiend.IsLocation(LOCATION_GRAVE));  // it attacked
  board.EndTurn().Resolve();
  EXPECT_TRUE(taken.IsControler(opponent));
  EXPECT_FALSE(taken.IsDisabled());
}

// Banished and returned, or returned to the hand, by the cost of its own trigger at the start of
// the Damage Step, the card is no longer the one that attacked, though the battle still names it:
// it does not destroy itself at the end of that Damage Step, on the field or in the hand.
TEST(BattleDamageDealers, TheTakerThatLeftTheBattleDoesNotDestroyItself) {
  for (auto [cost, place] : {std::pair(Callback(BanishAndReturnItself), LOCATION_MZONE),
                             {Callback(Cost::SelfToHand), LOCATION_HAND}}) {
    SCOPED_TRACE(place == LOCATION_HAND ? "to the hand" : "banished and returned");
    Board board;
    Card fiend = board.Place(me, LOCATION_MZONE, kTakeOver);
    board.MovesItselfOn(fiend, EVENT_BATTLE_START, cost, /*forced=*/true);
    board.Attack(fiend).Resolve();
    EXPECT_TRUE(fiend.IsLocation(place));
    // Full Life Points show that the attack dealt no damage once its attacker had gone.
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
  }
}

TEST(BattleDamageDealers, TheTakeOverTakesNoMonsterTurnedFaceDown) {
  Board board;
  Card fiend = board.Place(me, LOCATION_MZONE, kTakeOver);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .level = 6});
  board.Attack(fiend)
      .Trigger(fiend)
      .Choose({theirs})
      .Meanwhile([theirs] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(theirs.IsControler(opponent));
  // Turned face-up again before the last check, since a face-down card could hide a negation or an
  // attack ban that had been attached to it anyway.
  board.ChangePosition(opponent, theirs, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(theirs.IsDisabled() || theirs.IsHasEffect(EFFECT_CANNOT_ATTACK));
}

TEST(BattleDamageDealers, OneTakeOverPerTurnForAllCopies) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kTakeOver);
  Card second = board.Place(me, LOCATION_MZONE, kTakeOver);
  Card a = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0});
  // Differs from the first monster in ATK and DEF alone, so a lack of targets cannot explain why
  // the second copy gets no offer.
  Card b = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(first).Trigger(first).Choose({a}).Resolve();
  board.Attack(second).Resolve();  // its trigger is not offered
  EXPECT_TRUE(b.IsControler(opponent));
}

TEST(BattleDamageDealers, ItDestroysItselfAfterEveryAttackOnly) {
  Board board;
  Card fiend = board.Place(me, LOCATION_MZONE, kTakeOver);
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.attack = 0}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(fiend, wall).Resolve();  // no damage, and neither is destroyed by battle
  EXPECT_TRUE(fiend.IsLocation(LOCATION_GRAVE));
  Board defending({.turn_player = opponent});
  Card other = defending.Place(me, LOCATION_MZONE, kTakeOver, {.position = POS_FACEUP_DEFENSE});
  // Defending also counts for the take-over: the 0 ATK attacker runs into a higher DEF, its
  // controller takes the difference, and the trigger is offered. It is declined so that nothing is
  // taken and the self-destruction is tested alone.
  defending.Attack(defending.Place(opponent, LOCATION_MZONE, {.attack = 0}), other)
      .Decline(other)
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(BattleDamageDealers, NeitherGainGoesToACardThatLeftOrTurnedFacedown) {
  Board board;
  Card machine = board.Place(me, LOCATION_MZONE, kDirectGain);
  board.Attack(machine)
      .Meanwhile([&] { Duel::ChangePosition(machine, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(machine.IsHasEffect(EFFECT_UPDATE_ATTACK));
  // The self-destruction spares a card that has left the field meanwhile.
  Board bounced;
  Card fiend = bounced.Place(me, LOCATION_MZONE, kTakeOver);
  Card wall =
      bounced.Place(opponent, LOCATION_MZONE, {.attack = 0}, {.position = POS_FACEUP_DEFENSE});
  bounced.Attack(fiend, wall).Meanwhile([&] { Duel::SendtoHand(fiend, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_HAND));
}

TEST(BattleDamageDealers, TheDrawIsOptionalAndNeedsADrawableDeck) {
  for (bool take : {true, false}) {
    Board board;
    Card warrior = board.Place(me, LOCATION_MZONE, kDrawAndLock);
    Play play = board.Attack(warrior);
    if (take) {
      play.Trigger(warrior).Resolve();
    } else {
      play.Decline(warrior).Resolve();
    }
    EXPECT_EQ(Hand(me), take ? 1 : 0);
  }
  Board board;
  Card warrior = board.Place(me, LOCATION_MZONE, kDrawAndLock);
  board.Affect(me, EFFECT_CANNOT_DRAW);
  board.Attack(warrior).Resolve();  // not offered
  EXPECT_EQ(Hand(me), 0);
}

TEST(BattleDamageDealers, AnAttackerEndsTheBattlePhaseLockedInDefense) {
  Board board;
  Card warrior = board.Place(me, LOCATION_MZONE, kDrawAndLock);
  Card idle = board.Place(me, LOCATION_MZONE, kDrawAndLock);
  // The draw is declined to show that the position change does not hang on it.
  board.Attack(warrior).Decline(warrior).Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(warrior.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(idle.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_FALSE(board.CanReposition(warrior));
  EXPECT_TRUE(board.CanReposition(idle));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanReposition(warrior));  // my next turn, before its End Phase
  // Two more turns pass the End Phase that lifts the lock and bring my turn round again, when the
  // card can be repositioned.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanReposition(warrior));
}

// Once per turn: after a second Battle Phase in which it attacked again, turned back to Attack
// Position by an effect, it stays so.
TEST(BattleDamageDealers, TheAttackerTurnsToDefenseOncePerTurn) {
  Board board;
  Card warrior = board.Place(me, LOCATION_MZONE, kDrawAndLock);
  board.Affect(me, EFFECT_BP_TWICE);
  board.Attack(warrior).Decline(warrior).Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(warrior.IsPosition(POS_FACEUP_DEFENSE));
  board.ChangePosition(me, warrior, POS_FACEUP_ATTACK).Resolve();
  board.Attack(warrior).Decline(warrior).Resolve();
  board.ToMainPhase2().Resolve();
  // Confirms that the second Battle Phase has really ended, so the card had its chance to turn and
  // stayed as it was.
  EXPECT_TRUE(Duel::IsMainPhase2(me));
  EXPECT_TRUE(warrior.IsPosition(POS_FACEUP_ATTACK));
}

TEST(BattleDamageDealers, TheLevelRisesUpToTwelve) {
  // From Level 4, a gain of 7 gives 11 and the trigger lifts it to 12; a gain of 8 gives 12
  // already, and no trigger comes.
  for (auto [gain, triggers] : {std::pair(7, true), {8, false}}) {
    Board board;
    Card warrior = board.Place(me, LOCATION_MZONE, kLevelUp);
    board.Affect(warrior, EFFECT_UPDATE_LEVEL, gain);
    board.Attack(warrior).Resolve();
    EXPECT_EQ(warrior.GetLevel(), 4 + gain + (triggers ? 1 : 0));
  }
  Board board;
  Card warrior = board.Place(me, LOCATION_MZONE, kLevelUp);
  board.Attack(warrior)
      .Forced(warrior)
      .Meanwhile([&] { Duel::ChangePosition(warrior, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(warrior.GetLevel(), 4);
}

// A Set Trap of the player that targets a monster of the other player and does nothing more.
Card TargetingTrap(Board& board, Player player) {
  Card trap = board.Place(player, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // Serves three kinds of call, told apart in this order. With chkc set, one candidate is being
  // checked and any passes. A probe asks whether some monster can be targeted and must not select
  // anything. Otherwise the activation is real and the target is chosen.
  auto target = [](const Call& call) {
    Query monsters = Opposing(call.tp, LOCATION_MZONE);
    if (call.chkc) return true;
    if (call.IsProbe()) return step::CanTarget(call, monsters);
    step::Target(call.tp, HINTMSG_TARGET, monsters);
    return true;
  };
  // EFFECT_FLAG_DAMAGE_STEP lets the Trap answer inside the Damage Step, which two tests below
  // rely on. The operation is empty, so whatever happens to the target comes from the target's own
  // effect.
  Activation(trap)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetTarget(target)
      .SetOperation({})
      .Register();
  return trap;
}

TEST(BattleDamageDealers, TheFiendFallsAsTheLinkThatTargetedItResolves) {
  for (bool negated : {false, true}) {
    Board board;
    Card fiend = board.Place(me, LOCATION_MZONE, kFragile);
    if (negated) board.Affect(fiend, EFFECT_DISABLE);
    Card trap = TargetingTrap(board, opponent);
    board.Activate(trap).Choose({fiend}).Resolve();
    EXPECT_EQ(fiend.IsLocation(LOCATION_GRAVE), !negated);
  }
}

// Returned to the hand and summoned again before the link resolves, it is a new card that the link
// no longer targets.
TEST(BattleDamageDealers, TheFiendSummonedAgainIsNotTheOneThatTheLinkTargeted) {
  Board board;
  Card fiend = board.Place(me, LOCATION_MZONE, kFragile);
  Card trap = TargetingTrap(board, opponent);
  board.Activate(trap)
      .Choose({fiend})
      .Meanwhile([fiend] {
        Duel::SendtoHand(fiend, REASON_EFFECT);
        Duel::SpecialSummon(fiend, me);
      })
      .Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_MZONE));
}

TEST(BattleDamageDealers, TargetedInTheDamageStepItFallsAfterDamageCalculation) {
  Board board;
  Card fiend = board.Place(me, LOCATION_MZONE, kFragile);  // 1200 ATK
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card trap = TargetingTrap(board, opponent);
  // RespondWhen plays the Trap once its predicate holds, here in the Damage Step. The predicate is
  // a lambda so that it is evaluated during the battle, not while the script is being written.
  board.Attack(fiend, theirs)
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .Choose({fiend})
      .Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_GRAVE));
  // 1200 - 500 = 700: had the destruction come at once, no damage would have been dealt.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 700);  // it battled first
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

// Targeted in the Damage Step of another battle, it owes its destruction until damage calculation;
// returned to the hand and summoned again meanwhile, it is a new card that owes nothing.
TEST(BattleDamageDealers, TheFiendSummonedAgainOwesNoDestructionFromTheDamageStep) {
  for (bool summoned_again : {false, true}) {
    SCOPED_TRACE(summoned_again);
    Board board({.turn_player = opponent});
    Card fiend = board.Place(me, LOCATION_MZONE, kFragile);
    Card attacked = board.Place(me, LOCATION_MZONE, {.attack = 2000});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Card trap = TargetingTrap(board, opponent);
    Play play = board.Attack(theirs, attacked)
                    .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
                    .Choose({fiend});
    if (summoned_again) {
      auto again = [fiend](const Call&) {
        Duel::SendtoHand(fiend, REASON_EFFECT);
        Duel::SpecialSummon(fiend, me);
      };
      Card quick = board.PlaceQuick(me, TYPE_TRAP, {.operation = again}, EFFECT_FLAG_DAMAGE_STEP);
      // The window in which the destruction is owed: the flag is on the fiend and damage is not
      // yet calculated. After that the debt would be settled, and summoning the card again would
      // prove nothing.
      auto owed = [fiend] { return fiend.HasFlagEffect(kFragile) && !Duel::IsDamageCalculated(); };
      (void)play.RespondWhen(owed, quick);
    }
    play.Resolve();
    // Guards against a pass for the wrong reason, such as an attack that stopped before damage
    // calculation.
    EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE)) << "the battle was fought";
    EXPECT_EQ(fiend.IsLocation(LOCATION_MZONE), summoned_again);
  }
}

TEST(BattleDamageDealers, TheFiendSurvivesBattleButNotALastingTarget) {
  Board board({.turn_player = opponent});
  Card fiend = board.Place(me, LOCATION_MZONE, kFragile);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), fiend).Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_MZONE));
  Card binder = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // Sets a lasting target without activating anything, so no link that targets the card resolves
  // here; the fall must come from the relation itself.
  binder.SetCardTarget(fiend);
  board.Settle().Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_GRAVE));
}

TEST(BattleDamageDealers, TheDeclaredTypeIsMilledByTheOpponent) {
  // Option 1 ends with the opponent picking a card and one in their Graveyard; option 2 sends
  // nothing, and nobody is asked to choose.
  for (auto [option, sends] : {std::pair(1, true), {2, false}}) {
    Board board;
    Card serpent = board.Place(me, LOCATION_MZONE, kDeclaredType);
    if (sends) {
      board.Attack(serpent).Option(option).By(opponent).ChooseAny().Resolve();
    } else {
      board.Attack(serpent).Option(option).Resolve();
    }
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), sends ? 1 : 0);
  }
}

}  // namespace
