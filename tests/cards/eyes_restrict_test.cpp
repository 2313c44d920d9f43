/*
 * Plays two cards on a simulated board: an equipper, which takes opposing monsters as equips and
 * draws attacks, and a riser, which comes when its partner is destroyed and brings one back when
 * it leaves the field itself. A test builds a Board, causes the event by a summon, an attack or a
 * destruction, and then either answers with Trigger or demands with NeverOffering that no offer is
 * made. A play takes effect at Resolve, so the checks come after it.
 */
#include "fusion_board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kRiser = 15173384, kEquipper = 30138615, kPartner = 64631466;
// A match needs the Fusion type and the archetype together; the riser's tests also use a Fusion
// monster without the archetype, which does not count.
const Plain kEyesFusion = {.type = TYPE_MONSTER | TYPE_FUSION, .setcodes = {SET_EYES_RESTRICT}};

TEST(EyesRestrict, TheEquipperTakesTwoMonstersOfDifferentRaces) {
  // The first two rows pair different Races that both qualify. The other two fail for separate
  // reasons: the same Race twice, and a second Race, Warrior, that does not qualify.
  ExpectMaterials({
      {kEquipper, {{.card = {.race = RACE_FIEND}}, {.card = {.race = RACE_SPELLCASTER}}}, true},
      {kEquipper, {{.card = {.race = RACE_ILLUSION}}, {.card = {.race = RACE_FIEND}}}, true},
      {kEquipper, {{.card = {.race = RACE_FIEND}}, {.card = {.race = RACE_FIEND}}}, false},
      {kEquipper, {{.card = {.race = RACE_FIEND}}, {.card = {.race = RACE_WARRIOR}}}, false},
  });
}

// Its ATK grows by the printed ATK of what it equipped itself, none for a negative printed ATK.
TEST(EyesRestrict, TheEquipperEquipsAnOpposingMonsterWhenSummoned) {
  Board board;
  Card equipper = board.Place(me, LOCATION_EXTRA, kEquipper);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  // Lifts the monster to 1800 + 500 = 2300 on the field. The equipper must end at 1800, so the
  // bonus does not enter into its gain.
  board.Affect(foe, EFFECT_UPDATE_ATTACK, 500);
  board.Place(opponent, LOCATION_MZONE, {.attack = -2});
  // The summon skips the monster's own conditions and revive limit, since it is put on the field
  // by an effect and not Fusion Summoned.
  board.SummonByEffect(equipper, {.ignore_conditions = true, .ignore_revive_limit = true})
      .Trigger(equipper)
      .Choose(foe)
      .Resolve();
  EXPECT_EQ(foe.GetEquipTarget(), equipper);
  EXPECT_EQ(equipper.GetAttack(), 1800);
}

TEST(EyesRestrict, OnlyItsOwnEquipsRaiseTheEquipper) {
  Board board;
  Card equipper = board.Place(me, LOCATION_MZONE, kEquipper);
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP});
  board.Equip(spell, equipper);
  Card monster = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  // An unrelated effect attaches a monster with 1500 ATK. The equipper stays at 0, so a monster as
  // an equip is not enough: its own effect must have attached it.
  board.Do(me, [&](const Call&) { Duel::Equip(me, monster, equipper); }).Resolve();
  EXPECT_EQ(equipper.GetAttack(), 0);
}

// At the end of a Battle Phase in which it battled, unless the summon's equip was used.
TEST(EyesRestrict, TheEquipperEquipsAfterBattling) {
  Board board;
  Card equipper = board.Place(me, LOCATION_MZONE, kEquipper);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 700});
  // The equipper attacks a 500 ATK monster with 0 ATK of its own and would be destroyed by battle
  // without its protection.
  board.Attack(equipper, foe).Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_MZONE));  // neither is destroyed by battle
  // Moving on to Main Phase 2 passes through the end of the Battle Phase, which is when the equip
  // is offered.
  board.ToMainPhase2().Trigger(equipper).Choose(other).Resolve();
  EXPECT_EQ(other.GetEquipTarget(), equipper);
}

TEST(EyesRestrict, TheEquipperNeedsToHaveBattled) {
  Board board;
  Card equipper = board.Place(me, LOCATION_MZONE, kEquipper);
  board.Place(opponent, LOCATION_MZONE);
  // The Battle Phase is entered and left without an attack, so the phase alone does not earn the
  // equip.
  board.ToBattlePhase().Resolve();
  board.ToMainPhase2().NeverOffering(equipper).Resolve();
}

TEST(EyesRestrict, TheEquipperEquipsOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_EXTRA, kEquipper);
  Card second = board.Place(me, LOCATION_EXTRA, kEquipper);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  // Remains on the field after the first copy has taken its monster, so the second copy would
  // still have something to equip. Its silence comes from the shared name.
  board.Place(opponent, LOCATION_MZONE);
  board.SummonByEffect(first, {.ignore_conditions = true, .ignore_revive_limit = true})
      .Trigger(first)
      .Choose(foe)
      .Resolve();
  board.SummonByEffect(second, {.ignore_conditions = true, .ignore_revive_limit = true})
      .NeverOffering(second)
      .Resolve();
}

// No room left in the Spell & Trap Zone, or no longer face-up: nothing is equipped.
TEST(EyesRestrict, TheEquipperChecksAgainAtResolution) {
  for (bool room : {false, true}) {
    Board board;
    Card equipper = board.Place(me, LOCATION_EXTRA, kEquipper);
    Card foe = board.Place(opponent, LOCATION_MZONE);
    // Four zones are taken and the fifth is free at activation. One round fills it while the
    // effect waits; the other leaves it free and turns the equipper face-down instead.
    board.Fill(me, LOCATION_SZONE, 4, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    board.SummonByEffect(equipper, {.ignore_conditions = true, .ignore_revive_limit = true})
        .Trigger(equipper)
        .Meanwhile([&] {
          if (room) {
            Duel::ChangePosition(equipper, POS_FACEDOWN_DEFENSE);
          } else {
            board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
          }
        })
        .Resolve();
    EXPECT_TRUE(foe.IsLocation(LOCATION_MZONE));
  }
}

// Turned face-down and up while its equip waits it is still the card and equips; banished and
// returned it is a new card, and nothing is equipped.
TEST(EyesRestrict, TheEquipperEquipsOnlyWhileItStaysTheSameCard) {
  // Pairs an event that strikes the equipper while its effect waits with whether the equip still
  // goes through.
  struct Case {
    WhileItWaits befalls;
    bool equips;
  };
  for (auto [befalls, equips] : {Case{kTurnedFaceDownAndUp, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(befalls.what);
    Board board;
    Card equipper = board.Place(me, LOCATION_EXTRA, kEquipper);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
    Play play =
        board.SummonByEffect(equipper, {.ignore_conditions = true, .ignore_revive_limit = true})
            .Trigger(equipper)
            .Meanwhile([&] { befalls.befalls(equipper); });
    // The monster is chosen at resolution, after the event, so there is a choice to answer only in
    // the round that still equips.
    if (equips) (void)play.Choose(foe);
    play.Resolve();
    EXPECT_EQ(foe.GetEquipTarget() == equipper, equips);
    EXPECT_EQ(equipper.GetAttack(), equips ? 1800 : 0);
  }
}

// The equip on summon uses up the turn's count. Although the equipper then battles, and opposing
// monsters are left to take, the end of the Battle Phase offers nothing.
TEST(EyesRestrict, TheEquippersTwoEquipsShareTheirCount) {
  Board board;
  Card equipper = board.Place(me, LOCATION_EXTRA, kEquipper);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.SummonByEffect(equipper, {.ignore_conditions = true, .ignore_revive_limit = true})
      .Trigger(equipper)
      .Choose(foe)
      .Resolve();
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  board.Attack(equipper, target).Resolve();
  board.ToMainPhase2().NeverOffering(equipper).Resolve();
}

// The opponent's monsters may attack only it; the monster it battles survives too.
TEST(EyesRestrict, TheEquipperDrawsEveryAttack) {
  Board board({.turn_player = opponent});
  Card equipper = board.Place(me, LOCATION_MZONE, kEquipper);
  Card other = board.Place(me, LOCATION_MZONE);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.ToBattlePhase().Resolve();
  // Both of my monsters are on the field, so the list would hold the other one as well if the
  // equipper did not draw the attacks.
  Card::AttackTargets targets = attacker.GetAttackableTarget();
  EXPECT_TRUE(targets.monsters.IsContains(equipper));
  EXPECT_FALSE(targets.monsters.IsContains(other));
  // An attacker with 3000 ATK against the equipper's 0: it survives through its own protection,
  // not through its strength.
  board.Attack(attacker, equipper).Resolve();
  EXPECT_TRUE(equipper.IsLocation(LOCATION_MZONE));
}

// A face-up Eyes Restrict Fusion monster or the specific monster of mine, destroyed.
TEST(EyesRestrict, TheRiserComesWhenItsPartnerFalls) {
  // Each row is played with the riser in the hand and again in the Graveyard. After the two that
  // match, the rows change one thing at a time: face-down, no archetype, the opponent's monster.
  struct Case {
    Plain fallen;
    Position position;
    Player owner;
    bool offered;
  };
  for (auto [fallen, position, owner, offered] :
       {Case{kEyesFusion, POS_FACEUP_ATTACK, me, true},
        {Plain{.code = kPartner}, POS_FACEUP_ATTACK, me, true},
        {kEyesFusion, POS_FACEDOWN_DEFENSE, me, false},
        {Plain{.type = TYPE_MONSTER | TYPE_FUSION}, POS_FACEUP_ATTACK, me, false},
        {kEyesFusion, POS_FACEUP_ATTACK, opponent, false}}) {
    for (Location from : {LOCATION_HAND, LOCATION_GRAVE}) {
      Board board;
      Card riser = board.Place(me, from, kRiser);
      Card partner = board.Place(owner, LOCATION_MZONE, fallen, {.position = position});
      Play play = board.Destroy(opponent, partner);
      if (offered) {
        play.By(me).Trigger(riser).Resolve();
      } else {
        play.NeverOffering(riser).Resolve();
      }
      EXPECT_EQ(riser.IsLocation(LOCATION_MZONE), offered);
    }
  }
}

TEST(EyesRestrict, TheRiserComesWhenItsPartnerFallsInBattle) {
  Board board({.turn_player = opponent});
  Card riser = board.Place(me, LOCATION_HAND, kRiser);
  Card partner = board.Place(me, LOCATION_MZONE, kEyesFusion);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), partner)
      .By(me)
      .Trigger(riser)
      .Resolve();
  EXPECT_TRUE(riser.IsLocation(LOCATION_MZONE));
}

// Destroyed in the middle of an effect, it is still answered.
TEST(EyesRestrict, TheRiserDoesNotMissItsTiming) {
  Board board;
  Card riser = board.Place(me, LOCATION_GRAVE, kRiser);
  Card partner = board.Place(me, LOCATION_MZONE, kEyesFusion);
  board
      .Do(opponent,
          [&](const Call& call) {
            // The recovery after this makes the destruction no longer the latest event, which a
            // trigger with stricter timing would miss.
            Duel::Destroy(partner, REASON_EFFECT);
            Duel::Recover(call.tp, 100, REASON_EFFECT);
          })
      .By(me)
      .Trigger(riser)
      .Resolve();
  EXPECT_TRUE(riser.IsLocation(LOCATION_MZONE));
}

// An effect destroys it during the Damage Step: the riser comes at once.
TEST(EyesRestrict, TheRiserComesInTheDamageStep) {
  Board board({.turn_player = opponent});
  Card riser = board.Place(me, LOCATION_HAND, kRiser);
  Card partner = board.Place(me, LOCATION_MZONE, kEyesFusion);
  // The attack goes to this monster, whose 5000 DEF holds, so that the partner falls to the Trap's
  // effect and not to the battle.
  Card defender =
      board.Place(me, LOCATION_MZONE, {.defense = 5000}, {.position = POS_FACEUP_DEFENSE});
  Card trap =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // Without the Damage Step flag the Trap could not be activated at that point, and RespondWhen
  // holds it back until the step has begun.
  Activation(trap)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetOperation([partner](const Call&) { Duel::Destroy(partner, REASON_EFFECT); })
      .Register();
  board.Attack(board.Place(opponent, LOCATION_MZONE), defender)
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .By(me)
      .Trigger(riser)
      .Inspect([&] { EXPECT_TRUE(Duel::IsDamageStep()); })
      .Resolve();
  EXPECT_TRUE(riser.IsLocation(LOCATION_MZONE));
}

TEST(EyesRestrict, TheRiserComesOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kRiser);
  Card second = board.Place(me, LOCATION_GRAVE, kRiser);
  Group partners =
      board.Place(me, LOCATION_MZONE, kEyesFusion) + board.Place(me, LOCATION_MZONE, kEyesFusion);
  // Both copies could answer the first fall. One is declined and the other used, so the declined
  // copy is still in the Graveyard when the next partner falls.
  board.Destroy(opponent, partners.GetFirst()).By(me).Decline(second).Trigger(first).Resolve();
  board.Destroy(opponent, partners).NeverOffering(second).Resolve();
}

TEST(EyesRestrict, TheRiserRevivesItsPartnerWhenItLeavesTheField) {
  Board board;
  Card riser = board.Place(me, LOCATION_MZONE, kRiser);
  Card partner = board.Place(me, LOCATION_GRAVE, kEyesFusion);
  // A Fusion monster outside the archetype. The play makes no choice, so it must not appear beside
  // the partner as a second candidate.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_MONSTER | TYPE_FUSION});
  board.Fill(opponent, LOCATION_MZONE, 5);  // only my own zones count
  board.Destroy(opponent, riser).By(me).Trigger(riser).Resolve();
  EXPECT_TRUE(partner.IsLocation(LOCATION_MZONE));
  Card from_hand = board.Place(me, LOCATION_HAND, kRiser);
  // Puts another partner in the Graveyard, so that the silence below is not for want of a monster
  // to revive.
  board.Place(me, LOCATION_GRAVE, kEyesFusion);
  board.SendToGrave(me, from_hand).NeverOffering(from_hand).Resolve();
  Card second = board.Place(me, LOCATION_MZONE, kRiser);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();  // once per turn
}

}  // namespace
