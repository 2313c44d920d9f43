/*
 * Tests Trap Cards that rise as monsters and remain Traps while they stand in the Monster Zone.
 * Most tests place such a card in the Spell & Trap Zone, raise it with a first Activate, and then
 * use that same card as a monster that battles, triggers or activates a second effect. A play is
 * scripted as a chain of expected answers and runs when Resolve is called, so checks on the
 * outcome come after it. Boards share nothing, which is why loops build a new one for each row:
 * limits used up in one row cannot reach the next.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kTypeChanger = 10632284, kWall = 13955608, kRock = 14554127, kFairy = 20087414,
                   kGuardian = 23626223, kIllusion = 24440742, kAquaWall = 26905245,
                   kMachine = 27157727, kReptile = 28649820;
// The three cards that the machine wall counts. Its test puts the first and third in Monster Zones
// and the second in the Spell & Trap Zone.
constexpr Passcode kListed[] = {41172955, 86445415, 13839120};

// One row per card with the values it must have once risen. The walls kWall and kAquaWall are the
// two rows that arrive in Defense Position.
TEST(TrapMonsters, EachBecomesItsMonsterAndStaysATrap) {
  struct Case {
    Passcode code;
    int attack, defense, level;
    Race race;
    Attribute attribute;
    Position position;
  };
  for (Case row : {Case{kTypeChanger, 0, 2000, 2, RACE_BEAST, ATTRIBUTE_EARTH, POS_FACEUP_ATTACK},
                   {kWall, 0, 2000, 4, RACE_MACHINE, ATTRIBUTE_EARTH, POS_FACEUP_DEFENSE},
                   {kRock, 1800, 1800, 4, RACE_ROCK, ATTRIBUTE_EARTH, POS_FACEUP_ATTACK},
                   {kFairy, 0, 0, 2, RACE_FAIRY, ATTRIBUTE_EARTH, POS_FACEUP_ATTACK},
                   {kGuardian, 0, 2500, 7, RACE_ROCK, ATTRIBUTE_EARTH, POS_FACEUP_ATTACK},
                   {kIllusion, 1500, 600, 4, RACE_ILLUSION, ATTRIBUTE_DARK, POS_FACEUP_ATTACK},
                   {kAquaWall, 0, 3000, 10, RACE_AQUA, ATTRIBUTE_WATER, POS_FACEUP_DEFENSE},
                   {kMachine, 1000, 2000, 4, RACE_MACHINE, ATTRIBUTE_EARTH, POS_FACEUP_ATTACK},
                   {kReptile, 1600, 1800, 4, RACE_REPTILE, ATTRIBUTE_EARTH, POS_FACEUP_ATTACK}}) {
    SCOPED_TRACE(row.code);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, row.code);
    // All five Monster Zones are taken, so the trap has nowhere to rise and may not be activated.
    // Destroying one monster below frees the zone it needs.
    Group full = board.Fill(me, LOCATION_MZONE, 5);
    EXPECT_FALSE(board.CanActivate(trap));
    board.Destroy(opponent, full.GetFirst()).Resolve();
    board.Activate(trap).Resolve();
    // The checks that follow read monster values, which mean something only if the card did rise.
    // A failure here ends the whole test, so later rows do not run.
    ASSERT_TRUE(trap.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(trap.IsPosition(row.position));
    EXPECT_TRUE(trap.IsMonster() && trap.IsTrapCard() && trap.IsType(TYPE_TRAP));
    // Only the reptile rises as a Normal Monster.
    EXPECT_EQ(trap.IsType(TYPE_NORMAL), row.code == kReptile);
    EXPECT_EQ(trap.GetAttack(), row.attack);
    EXPECT_EQ(trap.GetDefense(), row.defense);
    EXPECT_EQ(trap.GetLevel(), row.level);
    EXPECT_TRUE(trap.IsRace(row.race) && trap.IsAttribute(row.attribute));
  }
}

TEST(TrapMonsters, ATrapDestroyedBeforeItResolvesSummonsNothing) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kReptile);
  // Meanwhile runs after the activation and before the link resolves, so the trap is already in
  // the Graveyard when its own effect would summon it.
  board.Activate(trap).Meanwhile([&] { Duel::Destroy(trap, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
}

TEST(TrapMonsters, TheReptileArrivesOnlyInAMainPhase) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kReptile);
  // The same set card is asked twice in the opponent's turn, so the change of phase alone accounts
  // for the two answers.
  EXPECT_TRUE(board.CanActivate(trap));
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanActivate(trap));
}

TEST(TrapMonsters, TheAquaWallCannotAttackEvenInAttackPosition) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kAquaWall);
  board.Activate(trap).Resolve();
  // The wall rose in Defense Position this turn and cannot be turned in the turn it was summoned.
  // Two turn ends bring its player's next turn round.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Reposition(trap).Resolve();
  // A monster in Defense Position could not attack anyway, so the position must be certain before
  // the refusal below says something about the wall itself.
  ASSERT_TRUE(trap.IsAttackPos());
  EXPECT_FALSE(board.CanAttack(trap));
}

TEST(TrapMonsters, TheMachineWallNeedsAllThreeListedCardsFaceUp) {
  // With 2, the third listed card stands only on the opponent's side and the wall keeps its 0 ATK.
  // With 3, its player has one too and the ATK becomes 3000.
  for (int listed : {2, 3}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kWall);
    board.Place(me, LOCATION_MZONE, kListed[0]);
    board.Place(me, LOCATION_SZONE, kListed[1], {.position = POS_FACEUP});
    board.Place(opponent, LOCATION_MZONE, kListed[2]);
    if (listed == 3) board.Place(me, LOCATION_MZONE, kListed[2]);
    board.Activate(trap).Resolve();
    EXPECT_EQ(trap.GetAttack(), listed == 3 ? 3000 : 0);
  }
}

TEST(TrapMonsters, TheSarcophagusMachineCountsItsSupportAndDestroysAnAttackerOnce) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kMachine);
  board.Activate(trap).Resolve();
  EXPECT_EQ(trap.GetAttack(), 1000);
  Group attackers = board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 500});
  // Without the Sarcophagus on the field the machine must not be offered its trigger, even though
  // it is being attacked.
  board.Attack(attackers[0], trap).NeverOffering(trap).Resolve();
  board.Place(me, LOCATION_SZONE, CARD_SHINING_SARCOPHAGUS, {.position = POS_FACEUP});
  // The one face-up Sarcophagus adds 1000 to the printed 1000, and the gain applies at once, with
  // no effect to resolve.
  EXPECT_EQ(trap.GetAttack(), 2000);
  // At 500 against 2000 the attacker would fall in battle too, so it is the expected Trigger step
  // that shows the effect was used.
  board.Attack(attackers[1], trap).Trigger(trap).Resolve();
  EXPECT_TRUE(attackers[1].IsLocation(LOCATION_GRAVE));
  Card third = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // The trigger was spent on the previous attack, so a further attack in the same turn gets no
  // offer.
  board.Attack(third, trap).NeverOffering(trap).Resolve();
  EXPECT_TRUE(third.IsLocation(LOCATION_GRAVE));  // by battle
}

// An attacker banished and returned while the link waits is out of the battle and is not destroyed.
TEST(TrapMonsters, TheSarcophagusMachineDestroysOnlyAnAttackerStillInTheBattle) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kMachine);
  board.Activate(trap).Resolve();
  board.Place(me, LOCATION_SZONE, CARD_SHINING_SARCOPHAGUS, {.position = POS_FACEUP});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(attacker, trap)
      .Trigger(trap)
      .Meanwhile([&] { BanishAndReturn(attacker); })
      .Resolve();
  // Had the battle gone on, 500 against 2000 would have put the attacker in the Graveyard. Still
  // standing, it escaped both the effect and the battle.
  EXPECT_TRUE(attacker.IsLocation(LOCATION_MZONE));
}

TEST(TrapMonsters, TheIllusionNegatesOneCardForEachIllusion) {
  // The risen trap is an Illusion itself and counts: with 0 others it negates one card, with 1
  // other it negates both.
  for (int illusions : {0, 1}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kIllusion);
    board.Fill(me, LOCATION_MZONE, illusions, {.race = RACE_ILLUSION});
    Group theirs = board.Fill(opponent, LOCATION_MZONE, 2, {.type = TYPE_EFFECT});
    Group chosen = illusions ? theirs : Group(theirs.GetFirst());
    board.Activate(trap).Trigger(trap).Choose(chosen).Resolve();
    for (Card c : theirs) EXPECT_EQ(c.IsDisabled(), chosen.IsContains(c));
    // Zones are still free, so the second copy is refused because one was already activated this
    // turn.
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kIllusion)));
  }
}

TEST(TrapMonsters, TheIllusionRisenEarlierInTheChainStillNegates) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kIllusion);
  Card first = board.PlaceQuick(me);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // The trap is the second link and resolves first, so it rises while the first link is still to
  // come. Its trigger must survive until that chain is over.
  board.Activate(first).Respond(trap).Trigger(trap).Choose({theirs}).Resolve();
  EXPECT_TRUE(theirs.IsDisabled());
}

TEST(TrapMonsters, TheIllusionNegatesNoCardTurnedFaceDown) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kIllusion);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(trap)
      .Trigger(trap)
      .Choose({theirs})
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The monster is turned up again before the check, to show that no negation clings to it after
  // it was face-down at resolution.
  board.ChangePosition(opponent, theirs, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(theirs.IsDisabled());
}

TEST(TrapMonsters, NeitherTheIllusionNorTheMonsterItBattlesIsDestroyed) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kIllusion);
  board.Activate(trap).Resolve();
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  // The Illusion has 1500 ATK against 1000, so by the ordinary rules of battle the weaker monster
  // would be destroyed.
  board.Attack(trap, weak).Resolve();
  EXPECT_TRUE(weak.IsLocation(LOCATION_MZONE) && trap.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(strong.IsLocation(LOCATION_MZONE));
}

TEST(TrapMonsters, TheGuardianDestroysWhenAnotherTrapRisesAndIsThenShielded) {
  Board board;
  Card guardian = board.Place(me, LOCATION_SZONE, kGuardian);
  Card reptile = board.Place(me, LOCATION_SZONE, kReptile);
  Card target = board.Place(opponent, LOCATION_MZONE);
  // Lets the opponent resolve an empty effect and asks, from inside it, whether that effect could
  // target the guardian. The question needs a real effect of the opponent's, and Resolve must
  // finish before the result is read. Each call plays a full chain on the board.
  auto targetable = [&] {
    bool can = false;
    board.Do(opponent, [&](const Call& call) { can = guardian.IsCanBeEffectTarget(call.e); })
        .Resolve();
    return can;
  };
  board.Activate(guardian).Resolve();
  // The shield is not there from the start. It is gained by the guardian's trigger, so this check
  // has to come before the reptile rises.
  EXPECT_TRUE(targetable());
  board.Activate(reptile).Trigger(guardian).Choose({target}).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(targetable());
}

TEST(TrapMonsters, TheGuardianAnswersATrapThatRoseEarlierInTheChain) {
  Board board;
  Card guardian = board.Place(me, LOCATION_SZONE, kGuardian);
  Card reptile = board.Place(me, LOCATION_SZONE, kReptile);
  Card first = board.PlaceQuick(me);
  Card target = board.Place(opponent, LOCATION_MZONE);
  board.Activate(guardian).Resolve();
  // The reptile rises as the second link with the first still unresolved, and the guardian must
  // still be able to answer afterwards.
  board.Activate(first).Respond(reptile).Trigger(guardian).Choose({target}).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
}

TEST(TrapMonsters, TheGuardianIgnoresTheOpponentsRisingTrap) {
  Board board;
  Card guardian = board.Place(me, LOCATION_SZONE, kGuardian);
  Card theirs = board.Place(opponent, LOCATION_SZONE, kReptile);
  board.Activate(guardian).Resolve();
  // The same card that sets the guardian off on its own side must not do so when the opponent
  // raises it.
  board.Activate(theirs).NeverOffering(guardian).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
}

TEST(TrapMonsters, TheGuardianSummonedOtherwiseHasNeitherEffect) {
  Board board;
  Card guardian = board.Place(me, LOCATION_HAND, kGuardian);
  Card reptile = board.Place(me, LOCATION_SZONE, kReptile);
  // Gives the guardian's trigger something to destroy, so that its silence below is not for want
  // of a target.
  board.Place(opponent, LOCATION_MZONE);
  board.SummonByEffect(guardian, {.ignore_conditions = true}).Resolve();
  board.Activate(reptile).NeverOffering(guardian).Resolve();
  bool can = false;
  // Asked after the reptile has risen, the moment at which a guardian raised by its own effect
  // would have become shielded.
  board.Do(opponent, [&](const Call& call) { can = guardian.IsCanBeEffectTarget(call.e); })
      .Resolve();
  EXPECT_TRUE(can);
}

TEST(TrapMonsters, TheRockRaisesAContinuousTrapUnderItsName) {
  Board board;
  Card rock = board.Place(me, LOCATION_SZONE, kRock);
  board.Activate(rock).Resolve();
  Card lasting = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  // This and the next two cards must not be offered: a copy of the rock itself, a Trap that is not
  // Continuous, and a Continuous Trap banished face-down.
  board.Place(me, LOCATION_GRAVE, kRock);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
  board.Place(me, LOCATION_REMOVED, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
              {.position = POS_FACEDOWN});
  board.Activate(rock).Offering({lasting}).Choose({lasting}).Resolve();
  // The second effect costs 800 of the starting 8000 LP.
  EXPECT_EQ(Duel::GetLP(me), 7200);
  ASSERT_TRUE(lasting.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(lasting.IsCode(kRock) && lasting.IsType(TYPE_NORMAL) && lasting.IsMonster());
  EXPECT_TRUE(lasting.GetLevel() == 4 && lasting.IsRace(RACE_ROCK) &&
              lasting.IsAttribute(ATTRIBUTE_EARTH));
  // The raised card takes the rock's name, Type, Attribute and Level but has 1000 ATK and DEF, not
  // the rock's 1800.
  EXPECT_TRUE(lasting.GetAttack() == 1000 && lasting.GetDefense() == 1000);
  // A fresh candidate is supplied, so the refusal that follows comes from the effect having been
  // used this turn.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  EXPECT_FALSE(board.CanActivate(rock));
  // The name and Level must outlast being turned face-down.
  Duel::ChangePosition(lasting, POS_FACEDOWN_DEFENSE);
  EXPECT_TRUE(lasting.IsCode(kRock) && lasting.GetLevel() == 4);
}

TEST(TrapMonsters, TheRockFindsAContinuousTrapAmongTheBanished) {
  Board board;
  Card rock = board.Place(me, LOCATION_SZONE, kRock);
  board.Activate(rock).Resolve();
  // With no Continuous Trap in the Graveyard or banished there is nothing to raise, so the effect
  // cannot be activated. The card banished below makes it possible.
  EXPECT_FALSE(board.CanActivate(rock));
  Card lasting = board.Place(me, LOCATION_REMOVED, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  board.Activate(rock).Resolve();
  EXPECT_TRUE(lasting.IsLocation(LOCATION_MZONE) && lasting.IsCode(kRock));
}

TEST(TrapMonsters, TheFairySetsItselfToNegateATargetingMonsterEffect) {
  // The attacker's effect comes from a monster with 2000 ATK, which returns to the hand only if no
  // monster has more. A rival of 1000 or 2000 lets it go, a tie included; 2001 keeps it on the
  // field.
  for (int rival : {1000, 2000, 2001}) {
    SCOPED_TRACE(rival);
    Board board({.turn_player = opponent});
    Card fairy = board.Place(me, LOCATION_SZONE, kFairy);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2000});
    board.Place(opponent, LOCATION_MZONE, {.attack = rival});
    // Gives the opponent's monster an effect that targets and destroys. Opposing is seen from the
    // player activating it, so the candidates are on my side, where the risen Fairy stands as
    // well; hence the explicit choice of the other monster.
    Ignition(theirs, LOCATION_MZONE)
        .SetCategory(CATEGORY_DESTROY)
        .SetProperty(EFFECT_FLAG_CARD_TARGET)
        .SetTarget([](const Call& call) {
          return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                        Opposing(call.tp, LOCATION_MZONE));
        })
        .SetOperation(step::DestroyTargets)
        .Register();
    board.Activate(fairy).Resolve();
    ASSERT_TRUE(fairy.IsLocation(LOCATION_MZONE));
    board.Activate(theirs).Choose({mine}).Respond(fairy).Resolve();
    EXPECT_TRUE(fairy.IsLocation(LOCATION_SZONE) && fairy.IsFacedown());
    // My monster survives in all three rows: the negation does not depend on the ATK comparison,
    // only the return to the hand does.
    EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(theirs.IsLocation(LOCATION_HAND), rival <= 2000);
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kFairy)));
  }
}

// The monster whose effect the Fairy negated goes back to the hand only while it is still related
// to that effect, face-up and the opponent's: turned face-down and up again while the Fairy's link
// waits, it goes; banished and returned, a new card, or taken, it stays. The effect is negated
// either way.
TEST(TrapMonsters, TheFairyReturnsOnlyTheMonsterStillBehindTheEffect) {
  struct Case {
    WhileItWaits fate;
    bool returned;
  };
  // No stronger rival is placed here, so what befalls the monster is the only thing that varies
  // between rows.
  for (const Case& c :
       {Case{kTurnedFaceDownAndUp, true}, {kBanishedAndReturned, false}, {kTaken, false}}) {
    SCOPED_TRACE(c.fate.what);
    Board board({.turn_player = opponent});
    Card fairy = board.Place(me, LOCATION_SZONE, kFairy);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2000});
    Ignition(theirs, LOCATION_MZONE)
        .SetCategory(CATEGORY_DESTROY)
        .SetProperty(EFFECT_FLAG_CARD_TARGET)
        .SetTarget([](const Call& call) {
          return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                        Opposing(call.tp, LOCATION_MZONE));
        })
        .SetOperation(step::DestroyTargets)
        .Register();
    board.Activate(fairy).Resolve();
    board.Activate(theirs)
        .Choose({mine})
        .Respond(fairy)
        .Meanwhile([&] { c.fate.befalls(theirs); })
        .Resolve();
    EXPECT_TRUE(fairy.IsLocation(LOCATION_SZONE) && fairy.IsFacedown());
    EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(theirs.IsLocation(LOCATION_HAND), c.returned);
  }
}

TEST(TrapMonsters, TheTypeChangerRewritesAMonstersTypeAndAttribute) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTypeChanger);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  // Already a Dragon of WATER, this monster would not be changed by the announcement and so must
  // not be offered. The other is WATER too, but its Type differs, and that is enough.
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER, .race = RACE_DRAGON});
  board.Activate(trap).Resolve();
  // The first Activate raised the trap; this one uses its effect as a monster, in the same turn.
  board.Activate(trap)
      .Announce(RACE_DRAGON)
      .Announce(ATTRIBUTE_WATER)
      .Offering({trap, theirs})
      .Choose({theirs})
      .Resolve();
  EXPECT_TRUE(theirs.IsRace(RACE_DRAGON) && theirs.IsAttribute(ATTRIBUTE_WATER));
  EXPECT_FALSE(board.CanActivate(trap));
  board.EndTurn().Resolve();
  // The change lasts only until the end of the turn, after which the monster's own Type is back.
  EXPECT_TRUE(theirs.IsRace(RACE_WARRIOR));
}

// The activation gives its hint for the opponent's turn alone; the quick effect names its one
// mask, read in both turns.
TEST(TrapMonsters, TheTypeChangerHintsItsActivationInTheOpponentsTurnAndItsQuickEffectInBoth) {
  Board board;
  Card changer = board.Place(me, LOCATION_SZONE, kTypeChanger);
  // The last two arguments are the hint masks for the player's own turn and then for the
  // opponent's. The card need not be activated, since its registered effects are what is read.
  ExpectHintTimings(changer, EFFECT_TYPE_ACTIVATE, LOCATION_NONE, TIMING_NONE,
                    TIMINGS_CHECK_MONSTER_E);
  ExpectHintTimings(changer, EFFECT_TYPE_QUICK_O, LOCATION_MZONE, TIMINGS_CHECK_MONSTER,
                    TIMINGS_CHECK_MONSTER);
}

}  // namespace
