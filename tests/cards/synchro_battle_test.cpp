/*
 * Plays out battles, destructions and phase changes on a simulated duel and checks how a set of
 * Synchro Monsters, picked by passcode, reacts. A test builds a Board, places cards on it and gets
 * a Play from calls such as Attack, Destroy or EndTurn. The calls strung onto the Play say which
 * trigger must be offered, used, declined or absent, what is chosen, and what happens while a
 * chain link waits; Resolve then carries it out. Afterwards the test reads locations, stats and
 * Life Points through the cards and the static Duel functions. Exact numbers matter, since many
 * checks tell a battle's damage and an effect's share apart by arithmetic alone.
 */
#include "attacker_target.h"
#include "board.h"
#include "while_it_waits.h"

namespace {

// Lets an opposing monster attack straight away; on a default board it is my turn, and a test has
// to call EndTurn first.
constexpr BoardOptions kTheirTurn = {.turn_player = opponent};
// 3000 ATK is more than the Synchro Monsters it battles here have, so it wins unless an effect
// steps in. Being a Rock keeps it out of the counts and choices that ask for another race, as in
// the test of both Graveyards.
constexpr Plain kGiant = {.race = RACE_ROCK, .attack = 3000};

// Four summons are tried for a code: with fitting materials, with a second non-Tuner, with a plain
// Tuner and with a plain non-Tuner. A slot marked picky must refuse the plain monster and one not
// marked must accept it, so a wrong flag fails in either direction.
TEST(SynchroBattle, EachProcedureTakesOnlyItsOwnMaterials) {
  // The Tuner is Level 2; the other materials make up the rest of the Level.
  struct Case {
    Passcode code;
    // These carry just the race or attribute that the procedure asks for. Level, and the Tuner's
    // type, are overwritten when the summon is tried, so setting them here has no effect.
    Plain tuner = {}, other = {};
    // The defaults describe the least demanding procedure: one Tuner and one or more non-Tuners of
    // any kind. A code listed alone in the table relies on them.
    bool picky_tuner = false, picky_other = false, several_others = true;
  };
  const Plain dark = {.attribute = ATTRIBUTE_DARK}, light = {.attribute = ATTRIBUTE_LIGHT};
  const Case cases[] = {
      {12954226},
      {15028680},
      {23693634},
      {29143726},
      {21435914, dark, {.race = RACE_DRAGON}, true, true, false},
      {22858242, dark, {.race = RACE_BEAST}, true, true, false},
      {2405631, {.race = RACE_FISH}, {}, true},
      {13995824, {.race = RACE_BEAST}, {}, true},
      {25958491, light, {}, true},
      {25132288, {}, light, false, true},
      {25373678, {}, {.race = RACE_WINGEDBEAST}, false, true},
  };
  for (const Case& c : cases) {
    // The two monsters are taken by value because their Levels and type are changed below, and the
    // next call must start from the untouched case. A new Board per call keeps the materials of
    // one attempt from helping the next.
    auto summons = [&c](Plain tuner, Plain other, int others) {
      Board board;
      Card synchro = board.Place(me, LOCATION_EXTRA, c.code);
      tuner.type = TYPE_TUNER;
      tuner.level = 2;
      Group materials = board.Place(me, LOCATION_MZONE, tuner);
      other.level = 1;
      // With one non-Tuner this places none; with two it places a single Level 1 filler.
      materials.Merge(board.Fill(me, LOCATION_MZONE, others - 1, other));
      // Brings the total to the Synchro Monster's Level, so that a refusal comes from the kind or
      // number of the materials and not from the sum. For Level 6 and two non-Tuners: 2 for the
      // Tuner, 1 for the filler and 6 - 1 - 2 = 3 here.
      other.level = synchro.GetLevel() - 1 - others;
      materials.AddCard(board.Place(me, LOCATION_MZONE, other));
      // A refusal is one of the answers looked for, so the summon is tried only when it is
      // possible; otherwise the card stays in the Extra Deck and the result is false.
      if (board.CanSpecialSummon(synchro)) board.SpecialSummon(synchro).Choose(materials).Resolve();
      return synchro.IsSynchroSummoned();
    };
    SCOPED_TRACE(c.code);
    EXPECT_TRUE(summons(c.tuner, c.other, 1));
    EXPECT_EQ(summons(c.tuner, c.other, 2), c.several_others);
    // The empty monster still becomes a Level 2 Tuner inside the lambda; it merely lacks the race
    // or attribute.
    EXPECT_EQ(summons({}, c.other, 1), !c.picky_tuner);
    EXPECT_EQ(summons(c.tuner, {}, 1), !c.picky_other);
  }
}

TEST(SynchroBattle, OnlyTheFishCanBeRevivedWithoutAProperSummon) {
  for (Passcode code : {2405631, 15028680}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, code);
    // The question is put from inside a resolving effect, because it needs an effect to ask on
    // behalf of.
    board
        .Do(me,
            [&](const Call& call) {
              // It goes from the Extra Deck straight to the Graveyard and so has never been
              // Synchro Summoned when it is asked about.
              Duel::SendtoGrave(synchro, REASON_EFFECT);
              EXPECT_EQ(synchro.IsCanBeSpecialSummoned(call.e, me), code == 2405631);
            })
        .Resolve();
  }
}

// The order of the battles matters: the two that must not bring the drain come first, while it is
// still unused, so that its absence cannot be put down to the turn's use being gone.
TEST(SynchroBattle, AnInsectGetsASecondSummonAndDrainsWhatItDestroys) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 12954226);
  Group warriors = board.Fill(me, LOCATION_HAND, 2);
  Card insect = board.Place(me, LOCATION_HAND, {.race = RACE_INSECT, .attack = 1500});
  Group prey = board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 800});
  Card harmless = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Summon(warriors[0]).Resolve();
  EXPECT_FALSE(board.CanSummon(warriors[1]));
  // The turn's Normal Summon is spent on a Warrior. A second Warrior is refused, while a Plant,
  // and then the Insect, may still be summoned.
  EXPECT_TRUE(board.CanSummon(board.Place(me, LOCATION_HAND, {.race = RACE_PLANT})));
  board.Summon(insect).Resolve();
  board.Attack(warriors[0], prey[0]).NeverOffering(synchro).Resolve();
  board.Attack(synchro, harmless).NeverOffering(synchro).Resolve();
  // Read only now because the first battles have already cost the opponent Life Points.
  int before = Duel::GetLP(opponent);
  board.Attack(insect, prey[1]).Trigger(synchro).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), before - 700 - 400);
  EXPECT_EQ(Duel::GetLP(me), 8400);
  // The same kind of battle as the one that brought the drain, in the same turn: now that the
  // drain has been used, it is not offered again.
  Card second = board.Place(me, LOCATION_MZONE, {.race = RACE_INSECT, .attack = 1500});
  board.Attack(second, board.Place(opponent, LOCATION_MZONE, {.attack = 800}))
      .NeverOffering(synchro)
      .Resolve();
}

// Both monsters fall at 1600 ATK, and either can then be chosen for the drain. The Insect has 1000
// of its own and 600 lent to it. The drain is 800, half of 1600, so it goes by the ATK that the
// Insect had on the field; its own 1000 would give 500.
TEST(SynchroBattle, AfterMutualDestructionEitherMonsterFeedsTheDrain) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 12954226);
  Card insect = board.Place(me, LOCATION_MZONE, {.race = RACE_INSECT});
  // The reset takes the 600 away when the Insect leaves the field, which is what sets its ATK in
  // the Graveyard apart from the one it fought with.
  board.Affect(insect, EFFECT_UPDATE_ATTACK, 600).SetReset(RESET_EVENT | RESETS_STANDARD);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1600});
  board.Attack(insect, foe).Trigger(synchro).Offering({insect, foe}).Choose(insect).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7200);
  EXPECT_EQ(Duel::GetLP(me), 8800);
}

TEST(SynchroBattle, BothFightersAreBanishedButNotAfterADirectAttack) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 15028680);
  // A direct attack has no second fighter to banish, so the trigger is not offered.
  board.Attack(synchro).NeverOffering(synchro).Resolve();
  board.EndTurn().Resolve();
  Card giant = board.Place(opponent, LOCATION_MZONE, kGiant);
  // A second copy shows that the trigger is optional: it is declined, and the giant must still be
  // there for the next attack.
  Card declined = board.Place(me, LOCATION_MZONE, 15028680);
  board.Attack(giant, declined).Decline(declined).Resolve();
  EXPECT_TRUE(giant.IsOnField());
  // The giant has used its attack on the declined copy; this gives it another in the same turn.
  board.Affect(giant, EFFECT_EXTRA_ATTACK, 1);
  board.Attack(giant, synchro).Trigger(synchro).Resolve();
  EXPECT_TRUE(giant.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(synchro.IsLocation(LOCATION_REMOVED));
}

// With one foe there is nothing left to attack and the trigger is not offered. With three, the
// dragon destroys two and stops, although the third is still there to be attacked.
TEST(SynchroBattle, TheSecondAttackNeedsAMonsterAndThereIsNoThird) {
  for (int count : {1, 3}) {
    Board board;
    Card dragon = board.Place(me, LOCATION_MZONE, 21435914);
    Group foes = board.Fill(opponent, LOCATION_MZONE, count);
    Play play = board.Attack(dragon, foes[0]);
    (count == 1 ? play.NeverOffering(dragon) : play.Trigger(dragon).Choose(foes[1])).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), count == 1 ? 1 : 2);
    EXPECT_FALSE(board.CanAttack(dragon));
  }
}

// The ban on direct attacks is the price of the attack in a row, and goes wherever that goes: the
// dragon turned face-down while its trigger waits, or once it has resolved, and flipped face-up
// again in the Damage Step, still cannot attack directly the opponent whose last monster left
// meanwhile.
TEST(SynchroBattle, TheDragonsAttackInARowIsNeverDirectHoweverItIsTurned) {
  enum Turned { kNever, kBeforeItResolves, kAfterItResolved };
  for (Turned turned : {kNever, kBeforeItResolves, kAfterItResolved}) {
    SCOPED_TRACE(turned);
    Board board;
    Card dragon = board.Place(me, LOCATION_MZONE, 21435914);
    // In Defense Position its destruction costs the opponent no Life Points, so the 8000 checked
    // at the end can fall only through a direct attack.
    Card foe = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
    Card last = board.Place(opponent, LOCATION_MZONE);
    // If the dragon was already turned face-down while its trigger waited, this merely flips it
    // up. In the later case it has to be turned down first, so both happen here, one after the
    // other.
    auto flip = [dragon, turned](const Call&) {
      if (turned == kAfterItResolved) Duel::ChangePosition(dragon, POS_FACEDOWN_DEFENSE);
      Duel::ChangePosition(dragon, POS_FACEUP_ATTACK);
    };
    Card flipper = board.PlaceQuick(me, TYPE_TRAP, {.operation = flip}, EFFECT_FLAG_DAMAGE_STEP);
    Play play = board.Attack(dragon, foe).Trigger(dragon).Meanwhile([&] {
      // This empties the opponent's field before the trigger resolves, leaving a direct attack as
      // the one way in which the dragon could go on.
      Duel::SendtoGrave(last, REASON_EFFECT);
      if (turned == kBeforeItResolves) Duel::ChangePosition(dragon, POS_FACEDOWN_DEFENSE);
    });
    if (turned != kNever) {
      // Holds the Trap back until a moment in the Damage Step when no chain is under way, so that
      // it is not chained to the dragon's own trigger.
      auto after_it = [] { return Duel::IsDamageStep() && Duel::GetCurrentChain() == 0; };
      (void)play.RespondWhen(after_it, flipper);
    }
    play.Resolve();
    EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(dragon.IsFaceup());
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    // The ban itself must still be on the dragon, whichever way it was turned; unchanged Life
    // Points alone would not show that.
    EXPECT_TRUE(static_cast<bool>(dragon.IsHasEffect(EFFECT_CANNOT_DIRECT_ATTACK)));
  }
}

TEST(SynchroBattle, TheDragonSurvivesBattleAndHalvesAMonsterInYourStandbyPhase) {
  Board board(kTheirTurn);
  Card dragon = board.Place(me, LOCATION_MZONE, 21435914);
  Card giant = board.Place(opponent, LOCATION_MZONE, kGiant);
  // With 0 ATK it has nothing to halve and is no candidate, so the first trigger needs no Choose.
  board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Attack(giant, dragon).Resolve();
  // The dragon outlasted the giant's 3000 ATK and triggers in my Standby Phase, once. The giant
  // drops to 1500, and the opponent loses those 1500: 8000 - 1500 = 6500.
  board.EndTurn().Trigger(dragon).NoLongerOffering(dragon).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 6500);
  // Nothing is offered in the opponent's Standby Phase, and the halved ATK has outlasted the turn.
  board.EndTurn().NeverOffering(dragon).Resolve();
  EXPECT_EQ(giant.GetAttack(), 1500);
  // The giant is turned face-down before the link resolves, so nothing is halved and the opponent
  // stays at 6500.
  board.EndTurn()
      .Trigger(dragon)
      .Choose(giant)
      .Meanwhile([&] { Duel::ChangePosition(giant, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 6500);
}

TEST(SynchroBattle, TheBeastSilencesTrapsWhileAttackingAndMayPayWithItselfToStopAnAttack) {
  Board board;
  Card beast = board.Place(me, LOCATION_MZONE, 22858242);
  Card spare = board.Place(me, LOCATION_HAND);
  // A Spell in the hand is no payment: it is missing from the cards offered for the cost below,
  // where the monsters in the hand and on the field appear.
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Card trap =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(trap, EVENT_ATTACK_ANNOUNCE).Register();
  Card ally = board.Place(me, LOCATION_MZONE);
  // Neither card may come up here: the Trap is locked out by the beast's attack, and the beast
  // does not answer an attack of its own side. The ally's attack after it shows that the Trap
  // works otherwise.
  board.Attack(beast).NeverOffering(trap).NeverOffering(beast).Resolve();
  board.Attack(ally).Respond(trap).Resolve();
  board.EndTurn().Resolve();
  Card giant = board.Place(opponent, LOCATION_MZONE, kGiant);
  board.Attack(giant, ally).Trigger(beast).Offering({beast, spare, ally}).Choose(beast).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_GRAVE));
  // The attack was stopped: the giant's 3000 ATK would otherwise have dealt battle damage over the
  // ally.
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// The Beast attacks, and its own trigger's cost moves it: banished and put back, a new card, it is
// no attacker; taken by the opponent, its attack is over. The player that the lock would now face
// may activate a Trap in answer.
TEST(SynchroBattle, TheBeastThatLeftItsAttackSilencesNothing) {
  for (const WhileItWaits& way : {kBanishedAndReturned, kTaken}) {
    SCOPED_TRACE(way.what);
    Board board;
    Card beast = board.Place(me, LOCATION_MZONE, 22858242);
    board.MovesItselfOn(
        beast, EVENT_ATTACK_ANNOUNCE,
        [befalls = way.befalls](const Call& call) {
          // The cost is also asked, as a probe, whether it can be paid at all. The beast may move
          // only when it is really paid, or it would leave before the trigger is even used.
          if (!call.IsProbe()) befalls(call.Handler());
          return true;
        },
        /*forced=*/true);
    // Once the beast is taken it belongs to the opponent, so the player it would silence is me.
    // The Trap has to be on that side for the check to mean anything.
    const Player facing = way.befalls == TakeIt ? me : opponent;
    Card trap =
        board.Place(facing, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    bool activated = false;
    Activation(trap, EVENT_ATTACK_ANNOUNCE)
        .SetOperation([&](const Call&) { activated = true; })
        .Register();
    board.Attack(beast).Respond(trap).Resolve();
    EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(activated);
  }
}

// The Beast's target test accepts the attacker alone, and only while it is still in the battle.
TEST(SynchroBattle, TheBeastsAttackerIsAValidTargetOnlyWhileInTheBattle) {
  for (const AttackerTargetCase& c : kAttackerWhileInTheBattle) {
    Board board(kTheirTurn);
    Card beast = board.Place(me, LOCATION_MZONE, 22858242);
    Card spare = board.Place(me, LOCATION_HAND);
    Card giant = board.Place(opponent, LOCATION_MZONE, kGiant);
    // The cost is paid with the spare card from the hand, so the beast stays in the battle and
    // only the case's own event decides whether the giant is still a valid target.
    ExpectValidTarget(board.Attack(giant, beast).Trigger(beast).Choose(spare), c, giant, beast);
  }
}

TEST(SynchroBattle, TheFishBanishesItsBattleOpponentBeforeDamage) {
  Board board;
  Card fish = board.Place(me, LOCATION_MZONE, 2405631);
  Card copy = board.Place(me, LOCATION_MZONE, 2405631);
  Card giant = board.Place(opponent, LOCATION_MZONE, kGiant);
  // The giant is gone before damage is dealt, so its higher ATK costs me nothing.
  board.Attack(fish, giant).Trigger(fish).Resolve();
  EXPECT_TRUE(giant.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // The copy battles under the same conditions in the same turn and is not offered: the use is
  // shared between copies.
  board.Attack(copy, board.Place(opponent, LOCATION_MZONE)).NeverOffering(copy).Resolve();
}

// In the opponent's turn their attacker returns to their hand as the cost of its own trigger at the
// start of the Damage Step, before the fish's trigger: the fish battles it no more, and is not
// offered to banish it from the hand.
TEST(SynchroBattle, TheFishLetsGoOfABattleOpponentThatLeftBeforehand) {
  Board board(kTheirTurn);
  Card fish = board.Place(me, LOCATION_MZONE, 2405631);
  Card giant = board.Place(opponent, LOCATION_MZONE, kGiant);
  board.MovesItselfOn(giant, EVENT_BATTLE_START, Cost::SelfToHand, true);
  board.Attack(giant, fish).NeverOffering(fish).Resolve();
  EXPECT_TRUE(giant.IsLocation(LOCATION_HAND));
}

// While its link waits, the battle opponent is turned face-down and back, still in the battle and
// banished; or it is banished and put back, a new card, or taken by me, no longer the opponent's,
// and stays.
TEST(SynchroBattle, TheFishBanishesOnlyTheOpponentsMonsterStillInTheBattle) {
  for (Disturbance way :
       {Disturbance::kTurnedAndBack, Disturbance::kPutBack, Disturbance::kTaken}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board;
    Card fish = board.Place(me, LOCATION_MZONE, 2405631);
    Card giant = board.Place(opponent, LOCATION_MZONE, kGiant);
    board.Attack(fish, giant).Trigger(fish).Meanwhile([&] { Undergo(giant, way); }).Resolve();
    // Being put back passes through banishment too, but ends on the field, so the final location
    // tells the cases apart.
    EXPECT_EQ(giant.IsLocation(LOCATION_REMOVED), way == Disturbance::kTurnedAndBack);
  }
}

// Banished and returned, or sent to the hand (the Extra Deck), while its link waits, the fish
// battles nothing any more, and nor does the banisher of both fighters: the opponent's monster
// stays.
TEST(SynchroBattle, ABanisherThatLeftItsBattleBanishesNothing) {
  for (Passcode code : {2405631, 15028680}) {
    for (bool to_hand : {false, true}) {
      SCOPED_TRACE(testing::Message() << code << (to_hand ? " sent to the hand" : " put back"));
      Board board;
      Card synchro = board.Place(me, LOCATION_MZONE, code);
      Card giant = board.Place(opponent, LOCATION_MZONE, kGiant);
      // Otherwise the giant could destroy it in battle, and its absence from the field would no
      // longer show that it was sent away.
      board.Affect(synchro, EFFECT_INDESTRUCTABLE_BATTLE, 1);
      board.Attack(synchro, giant)
          .Trigger(synchro)
          .Meanwhile([&] {
            if (to_hand) {
              Duel::SendtoHand(synchro, REASON_EFFECT);
            } else {
              BanishAndReturn(synchro);
            }
          })
          .Resolve();
      EXPECT_TRUE(giant.IsLocation(LOCATION_MZONE));
      // On the field exactly when it was put back; the other way leads off the field.
      EXPECT_NE(synchro.IsOnField(), to_hand);
    }
  }
}

TEST(SynchroBattle, OnlyOneFishIsBanishedInAStandbyPhase) {
  Board board;
  Card fish = board.Place(me, LOCATION_MZONE, 2405631);
  Card copy = board.Place(me, LOCATION_MZONE, 2405631);
  board.EndTurn().Trigger(fish).Resolve();
  EXPECT_TRUE(fish.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(copy.IsOnField());
}

// Returned to the hand before its Standby effect resolves, the fish is no longer its card to
// banish.
TEST(SynchroBattle, TheFishThatLeftBeforeItsStandbyEffectStaysWhereItWent) {
  Board board;
  Card fish = board.Place(me, LOCATION_MZONE, 2405631);
  board.EndTurn().Trigger(fish).Meanwhile([&] { Duel::SendtoHand(fish, REASON_EFFECT); }).Resolve();
  // A Synchro Monster sent to the hand goes to the Extra Deck instead. If the effect still
  // applied, it would be found banished.
  EXPECT_TRUE(fish.IsLocation(LOCATION_EXTRA));
}

// The fish is banished in every case, but its three materials return only if all of them can: none
// may have left the Graveyard, three zones must be free, and several monsters may be summoned at
// once.
TEST(SynchroBattle, TheFishBringsBackAllOfItsMaterialsOrNone) {
  enum Obstacle { kNone, kOneLeft, kTwoZones, kOneAtATime };
  for (Obstacle obstacle : {kNone, kOneLeft, kTwoZones, kOneAtATime}) {
    SCOPED_TRACE(obstacle);
    Board board;
    Card fish = board.Place(me, LOCATION_EXTRA, 2405631);
    Group materials = board.Fill(me, LOCATION_MZONE, 2, {.level = 2});
    materials.AddCard(
        board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER, .race = RACE_FISH, .level = 3}));
    board.SpecialSummon(fish).Choose(materials).Resolve();
    if (obstacle == kOneLeft) {
      board.SendToHand(me, materials[0]).Resolve();
    }
    // Five zones less these three leave two once the fish is banished, one short of what the
    // materials need.
    if (obstacle == kTwoZones) board.Fill(me, LOCATION_MZONE, 3);
    // Allows me no more than one monster per Special Summon, so three together are impossible
    // however many zones are free.
    if (obstacle == kOneAtATime) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    Play play = board.EndTurn().Trigger(fish);
    (obstacle == kNone ? play.Yes() : play).Resolve();
    EXPECT_TRUE(fish.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(materials.FilterCount(&Card::IsOnField), obstacle == kNone ? 3 : 0);
    if (obstacle != kNone) continue;
    // A revived material is banished when it leaves the field, even if it was destroyed.
    board.Destroy(opponent, materials[1]).Resolve();
    EXPECT_TRUE(materials[1].IsLocation(LOCATION_REMOVED));
  }
}

// The Synchro Monster starts at 2200 ATK and 900 DEF and loses 500 of each for good. The wall
// loses 1500 of each, from 3000 and 3200 to 1500 and 1700, and is back at its old DEF in the next
// turn.
TEST(SynchroBattle, TheOwnLossLastsAndTheOpponentsEndsWithTheTurn) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 25132288);
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 3000, .defense = 3200},
                          {.position = POS_FACEUP_DEFENSE});
  board.Attack(synchro, wall).Trigger(synchro).Resolve();
  EXPECT_EQ(wall.GetAttack(), 1500);
  EXPECT_EQ(wall.GetDefense(), 1700);
  board.EndTurn().Resolve();
  EXPECT_EQ(wall.GetDefense(), 3200);
  EXPECT_EQ(synchro.GetAttack(), 1700);
  // The 400 DEF that are left are too few.
  board.Attack(board.Place(opponent, LOCATION_MZONE), synchro).NeverOffering(synchro).Resolve();
}

// The battle opponent is read as the link resolves: turned face-down and back, or taken, it is
// still in the battle and loses its 1500; banished and returned, it is a new card that keeps them.
// The Synchro Monster loses its 500 all the same.
TEST(SynchroBattle, TheOpponentLosesOnlyWhileItIsStillInTheBattle) {
  struct Case {
    Disturbance way;
    int attack;
  };
  for (const Case& row : {Case{Disturbance::kTurnedAndBack, 1500}, Case{Disturbance::kTaken, 1500},
                          Case{Disturbance::kPutBack, 3000}}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_MZONE, 25132288);
    Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 3000, .defense = 3200},
                            {.position = POS_FACEUP_DEFENSE});
    // Read before the battle, so that the loss is measured against the card's own value.
    const int own = synchro.GetAttack();
    Play play = board.Attack(synchro, wall).Trigger(synchro).Meanwhile([wall, row] {
      Undergo(wall, row.way);
    });
    // The attack is not replayed on what is left.
    (row.way == Disturbance::kTurnedAndBack ? play : play.No()).Resolve();
    EXPECT_EQ(wall.GetAttack(), row.attack) << static_cast<int>(row.way);
    EXPECT_EQ(synchro.GetAttack(), own - 500);
  }
}

// The boundary case: 2200 - 1700 and 900 - 400 leave exactly 500 of each, and the effect must
// still be usable.
TEST(SynchroBattle, FiveHundredAttackAndDefenseAreEnoughToSpare) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 25132288);
  board.Affect(synchro, EFFECT_UPDATE_ATTACK, -1700);
  board.Affect(synchro, EFFECT_UPDATE_DEFENSE, -400);
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 3000, .defense = 3200},
                          {.position = POS_FACEUP_DEFENSE});
  board.Attack(synchro, wall).Trigger(synchro).Resolve();
  EXPECT_EQ(wall.GetDefense(), 1700);
}

TEST(SynchroBattle, TurnedFaceDownItLowersNothing) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 25132288);
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 3000, .defense = 3200},
                          {.position = POS_FACEUP_DEFENSE});
  board.Attack(synchro, wall)
      .Trigger(synchro)
      .Meanwhile([&] { Duel::ChangePosition(synchro, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Nor does the wall lose anything, though it is still in the battle: the Synchro Monster has to
  // be face-up to take its own loss first.
  EXPECT_EQ(wall.GetAttack(), 3000);
}

TEST(SynchroBattle, AReversedLossLeavesTheAttackerUnchanged) {
  Board board(kTheirTurn);
  Card synchro = board.Place(me, LOCATION_MZONE, 25132288);
  board.Affect(synchro, EFFECT_REVERSE_UPDATE);
  Card giant = board.Place(opponent, LOCATION_MZONE, kGiant);
  board.Attack(giant, synchro).Trigger(synchro).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 - (3000 - 2700));
}

TEST(SynchroBattle, BothDecksAreMilledOnlyWhenTheOpponentDestroysIt) {
  for (Player by : BOTH_PLAYERS) {
    Board board({.deck = 10});
    board.Destroy(by, board.Place(me, LOCATION_MZONE, 13995824)).Resolve();
    for (Player p : BOTH_PLAYERS)
      EXPECT_EQ(Duel::GetFieldGroupCount(p, LOCATION_DECK), by == me ? 10 : 3);
  }
}

TEST(SynchroBattle, TheWarriorCountsBothGraveyardsAndMayReviveItself) {
  Board board;
  Card warrior = board.Place(me, LOCATION_MZONE, 23693634);
  Card mine = board.Place(me, LOCATION_GRAVE), theirs = board.Place(opponent, LOCATION_GRAVE);
  board.Place(me, LOCATION_GRAVE, kGiant);
  // Two Warriors are counted, one in either Graveyard. The Rock in mine adds nothing and is not
  // offered for revival later.
  EXPECT_EQ(warrior.GetAttack(), 2600);
  board.Attack(warrior, board.Place(opponent, LOCATION_MZONE, kGiant))
      .Trigger(warrior)
      .Offering({warrior, mine, theirs})
      .Choose(warrior)
      .Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_MZONE));
}

TEST(SynchroBattle, TheFallenBirdCallsASmallOneFromTheDeck) {
  for (bool wanted : {true, false}) {
    Board board;
    Card bird = board.Place(me, LOCATION_MZONE, 25373678);
    // The one card in the Deck that fits: the second Winged Beast has too high a Level and the
    // third card is of another race. With a single candidate, no Choose is needed.
    Card small = board.Place(me, LOCATION_DECK, {.race = RACE_WINGEDBEAST});
    board.Place(me, LOCATION_DECK, {.race = RACE_WINGEDBEAST, .level = 5});
    board.Place(me, LOCATION_DECK);
    Play play = board.Attack(bird, board.Place(opponent, LOCATION_MZONE, kGiant));
    (wanted ? play.Trigger(bird) : play.Decline(bird)).Resolve();
    EXPECT_EQ(small.IsLocation(LOCATION_MZONE), wanted);
  }
}

TEST(SynchroBattle, AttackFollowsTheLifePointsThatItsRevivalCosts) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 25958491);
  board.Fill(opponent, LOCATION_MZONE, 4);  // only the player's zones count
  // Uneven Life Points bring the difference into the ATK. The values checked fit 2000 plus my Life
  // Points minus the opponent's: 2000 + 500 = 2500 here, and 2000 - 1000 = 1000 after the battle.
  Duel::SetLP(opponent, 7500);
  EXPECT_EQ(synchro.GetAttack(), 2500);
  Card giant = board.Place(opponent, LOCATION_MZONE, kGiant);
  board.Attack(synchro, giant).Trigger(synchro).Resolve();
  // 500 battle damage, 3000 against 2500, and 1000 paid for the revival.
  EXPECT_EQ(Duel::GetLP(me), 6500);
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(synchro.GetAttack(), 1000);
  board.EndTurn().Resolve();
  board.Attack(giant, synchro).Decline(synchro).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 6500 - 2000);  // the battle damage, and no 1000 paid
}

TEST(SynchroBattle, SentByAnEffectThatGoesOnItStillRevives) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 29143726);
  Card dead = board.Place(opponent, LOCATION_GRAVE);
  Card after = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});  // no monster to revive
  // The sending is not the last thing that the effect does, and the trigger must still come up
  // afterwards.
  board.SendToGraveAmidEffect(opponent, synchro, after).Trigger(synchro).Resolve();
  EXPECT_TRUE(dead.IsControler(me) && dead.IsOnField());
}

TEST(SynchroBattle, TheTwoRevivalsShareOneUseAndSkipItsOwnName) {
  for (bool battle_first : {true, false}) {
    Board board;
    Card own_doing = board.Place(me, LOCATION_MZONE, 29143726);
    Card destroyed = board.Place(me, LOCATION_MZONE, 29143726);
    Card fighter = board.Place(me, LOCATION_MZONE, 29143726);
    Card giant = board.Place(opponent, LOCATION_MZONE, kGiant);
    Group dead = board.Fill(opponent, LOCATION_GRAVE, 2);
    // Destroyed by my own effect, it gets no revival. It then lies in my Graveyard as a card of
    // the same name, and the offer further down leaves it out.
    board.Destroy(me, own_doing).NeverOffering(own_doing).Resolve();
    // Both plays are only prepared here; they are carried out by their Resolve calls, so the flag
    // decides which revival goes first and which finds the use spent.
    Play battle = board.Attack(fighter, giant), effect = board.Destroy(opponent, destroyed);
    (battle_first ? battle.Trigger(fighter) : effect.Trigger(destroyed))
        .Offering({dead[0], dead[1]})
        .Choose(dead[0])
        .Resolve();
    EXPECT_TRUE(dead[0].IsControler(me));
    (battle_first ? effect.NeverOffering(destroyed) : battle.NeverOffering(fighter)).Resolve();
  }
}

}  // namespace

// What may be revived, and what is called from the Deck, at resolution is declared for no player,
// whoever uses the card: here its user is the opponent.
TEST(SynchroBattle, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the fish's possible revival of its materials");
    Board board({.turn_player = opponent});
    Card fish = board.Place(opponent, LOCATION_EXTRA, 2405631);
    Group materials = board.Fill(opponent, LOCATION_MZONE, 2, {.level = 2});
    materials.AddCard(
        board.Place(opponent, LOCATION_MZONE, {.type = TYPE_TUNER, .race = RACE_FISH, .level = 3}));
    board.SpecialSummon(fish).Choose(materials).Resolve();
    board.EndTurn()
        .Trigger(fish)
        .Inspect([] {
          std::optional<OperationInfo> info =
              Duel::GetPossibleOperationInfo(0, CATEGORY_SPECIAL_SUMMON);
          // A failed assertion leaves just this lambda, but it keeps the empty optional from being
          // read below.
          ASSERT_TRUE(info.has_value());
          // The count is 1 although three materials may return.
          EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
                    std::tuple(1, PLAYER_0, LOCATION_GRAVE));
        })
        .Yes()
        .Resolve();
  }
  {
    SCOPED_TRACE("the fallen bird's call");
    Board board({.turn_player = opponent});
    Card bird = board.Place(opponent, LOCATION_MZONE, 25373678);
    board.Place(opponent, LOCATION_DECK, {.race = RACE_WINGEDBEAST});
    board.Attack(bird, board.Place(me, LOCATION_MZONE, kGiant))
        .Trigger(bird)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
}
