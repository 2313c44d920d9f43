/*
 * Checks three scripted Zoodiac cards on a simulated board: their other way to be Xyz Summoned,
 * the stats they take from materials, and the effects they use or lend while materials are
 * attached. Attach puts a card under an Xyz Monster, and the tests follow that material as it adds
 * stats, pays costs, keeps a guard up or gives its holder an effect. Each activation, summon or
 * destruction runs to its Resolve before the board is read.
 */
#include "board.h"

namespace {

constexpr Passcode kAttacher = 11510448, kShield = 14970113, kNegator = 20155904;

// A plain monster that qualifies as Zoodiac material. Its 1500 ATK and 800 DEF are the amounts
// that turn up in the stat sums below.
const Plain kZoodiac = {.type = TYPE_EFFECT,
                        .setcodes = {SET_ZOODIAC},
                        .race = RACE_BEASTWARRIOR,
                        .attack = 1500,
                        .defense = 800};

// Each player may use each card's other way once a turn; the ordinary way stays open.
TEST(Zoodiac, TheOtherXyzSummonIsOncePerTurnForEachCard) {
  Board board;
  Card attacher = board.Place(me, LOCATION_EXTRA, kAttacher);
  Card second = board.Place(me, LOCATION_EXTRA, kAttacher);
  Card shield = board.Place(me, LOCATION_EXTRA, kShield);
  Card base = board.Place(me, LOCATION_MZONE, kZoodiac);
  board.Place(me, LOCATION_MZONE, Plain{});  // not a Zoodiac
  // The 0 picks the other way of Xyz Summoning, and Which::kStandard further down picks the
  // ordinary one. The plain monster is not offered as material.
  board.SpecialSummon(attacher, 0).Offering({base}).Choose({base}).Resolve();
  EXPECT_TRUE(attacher.IsXyzSummoned());
  // 1200 of its own and 1500 from the material make 2700 ATK; in the same way 1200 and 800 make
  // 2000 DEF.
  EXPECT_EQ(attacher.GetAttack(), 1200 + 1500);
  EXPECT_EQ(attacher.GetDefense(), 1200 + 800);
  Card next = board.Place(me, LOCATION_MZONE, kZoodiac);
  // A fresh Zoodiac stands ready as material, so it is the first copy's use that closes this way.
  // The differently named Xyz Monster can still take it.
  EXPECT_FALSE(board.CanSpecialSummon(second, 0));
  board.SpecialSummon(shield, 0).Choose({next}).Resolve();
  EXPECT_TRUE(shield.IsXyzSummoned());
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_MZONE, Plain{});
  board.SendToGrave(me, shield).Resolve();
  EXPECT_TRUE(board.CanSpecialSummon(second, Which::kStandard));
  EXPECT_FALSE(board.CanSpecialSummon(second, 0));
}

// A copy of the Xyz Monster cannot serve as the other way's material, nor a face-down Zoodiac.
TEST(Zoodiac, TheOtherXyzSummonRefusesACopyAndAFacedownMonster) {
  Board board;
  Card attacher = board.Place(me, LOCATION_EXTRA, kAttacher);
  board.Place(me, LOCATION_MZONE, kAttacher, {.summoned = SUMMON_TYPE_XYZ});
  board.Place(me, LOCATION_MZONE, kZoodiac, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanSpecialSummon(attacher, 0));
}

// Only Zoodiac materials with an ATK (or DEF) of 0 or more add theirs.
TEST(Zoodiac, TheXyzMonstersGainTheStatsOfTheirZoodiacMaterials) {
  Board board;
  Card shield = board.Place(me, LOCATION_MZONE, kShield, {.summoned = SUMMON_TYPE_XYZ});
  board.Attach(shield, kZoodiac);
  // This material is no Zoodiac, so its 700 must not be added: the ATK is 1800 and 1500, or 3300,
  // and the DEF is 1000 and 800, or 1800.
  board.Attach(shield, Plain{.attack = 700, .defense = 700});
  EXPECT_EQ(shield.GetAttack(), 1800 + 1500);
  EXPECT_EQ(shield.GetDefense(), 1000 + 800);
}

TEST(Zoodiac, TheAttacherAttachesAZoodiacFromTheGraveyard) {
  Board board;
  Card attacher = board.Place(me, LOCATION_MZONE, kAttacher, {.summoned = SUMMON_TYPE_XYZ});
  Card detached = board.Attach(attacher, Plain{});
  board.Attach(attacher, Plain{});
  Card other = board.Place(me, LOCATION_MZONE, kShield, {.summoned = SUMMON_TYPE_XYZ});
  Card grave = board.Place(me, LOCATION_GRAVE, kZoodiac);
  board.Place(me, LOCATION_GRAVE, Plain{});
  // The choices come in a fixed order: the material to detach as the price, the Xyz Monster to
  // strengthen, then the Zoodiac from the Graveyard. The detached plain card is in the Graveyard
  // by then but is not offered.
  board.Activate(attacher).Choose({detached}).Choose({other}).Offering({grave}).Resolve();
  EXPECT_EQ(grave.GetOverlayTarget(), other);
  EXPECT_EQ(attacher.GetOverlayCount(), 1);
  // With a new Zoodiac in the Graveyard and one material left to pay, the effect could be used
  // again but for its limit of once a turn.
  board.Place(me, LOCATION_GRAVE, kZoodiac);
  EXPECT_FALSE(board.CanActivate(attacher));
  EXPECT_TRUE(board.WasHinted(HINT_OPSELECTED, aux::Stringid(kAttacher, 1)));
}

// When the Xyz target was turned face-down, nothing is attached, and the detached material stays
// detached.
TEST(Zoodiac, TheAttacherAttachesNothingToAFacedownTarget) {
  Board board;
  // The only Xyz Monster on the field, so it has to target itself.
  Card attacher = board.Place(me, LOCATION_MZONE, kAttacher, {.summoned = SUMMON_TYPE_XYZ});
  board.Attach(attacher, Plain{});
  Card grave = board.Place(me, LOCATION_GRAVE, kZoodiac);
  board.Activate(attacher)
      .Meanwhile([&] { Duel::ChangePosition(attacher, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(grave.IsLocation(LOCATION_GRAVE));
  // Its one material was paid on activation, and the failed attachment puts nothing in its place.
  EXPECT_EQ(attacher.GetOverlayCount(), 0);
}

// While it has material, the opponent cannot target other Zoodiac monsters on either side.
TEST(Zoodiac, TheShieldGuardsOtherZoodiacsWhileItHasMaterial) {
  Board board;
  Card shield = board.Place(me, LOCATION_MZONE, kShield, {.summoned = SUMMON_TYPE_XYZ});
  board.Attach(shield, Plain{});
  Card mine = board.Place(me, LOCATION_MZONE, kZoodiac);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kZoodiac);
  Card plain = board.Place(me, LOCATION_MZONE, Plain{});
  // The question is asked from inside an effect of the opponent, since being targetable depends on
  // whose effect asks. The Shield itself and a monster outside the archetype stay open to it.
  board
      .Do(opponent,
          [&](const Call& call) {
            EXPECT_FALSE(mine.IsCanBeEffectTarget(call.e));
            EXPECT_FALSE(theirs.IsCanBeEffectTarget(call.e));
            EXPECT_TRUE(plain.IsCanBeEffectTarget(call.e));
            EXPECT_TRUE(shield.IsCanBeEffectTarget(call.e));
          })
      .Resolve();
  // The guard holds only against the opponent; my own effects may still target the same monster.
  board.Do(me, [&](const Call& call) { EXPECT_TRUE(mine.IsCanBeEffectTarget(call.e)); }).Resolve();
  // Each End Phase, the opponent's too, sheds one; with none left the guard is gone.
  board.EndTurn().Resolve();
  EXPECT_EQ(shield.GetOverlayCount(), 0);
  board.Do(opponent, [&](const Call& call) { EXPECT_TRUE(mine.IsCanBeEffectTarget(call.e)); })
      .Resolve();
  // The first End Phase was mine. A new material is needed to see that the opponent's End Phase
  // sheds one as well.
  board.Attach(shield, Plain{});
  board.EndTurn().Resolve();
  EXPECT_EQ(shield.GetOverlayCount(), 0);
}

// Three boards vary how the Negator is destroyed: by the opponent's effect, by a rule, and in the
// middle of an effect. The first and the last must give the offer.
TEST(Zoodiac, TheNegatorShufflesAZoodiacBackWhenDestroyed) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  Card target = board.Place(me, LOCATION_GRAVE, kZoodiac);
  // Another copy of the Negator in the Graveyard must not be offered.
  board.Place(me, LOCATION_GRAVE, kNegator);
  board.Destroy(opponent, negator).Trigger(negator).Offering({target}).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_DECK));

  Board released;
  Card other = released.Place(me, LOCATION_MZONE, kNegator);
  released.Place(me, LOCATION_GRAVE, kZoodiac);
  // A Zoodiac is in the Graveyard to be chosen, so it is the reason for the destruction, a rule,
  // that keeps the effect silent.
  released.Do(me, [&](const Call&) { Duel::Destroy(other, REASON_RULE); })
      .NeverOffering(other)
      .Resolve();

  Board amid;  // destroyed before the effect that did it is over, it still answers
  Card late = amid.Place(me, LOCATION_MZONE, kNegator);
  Card back = amid.Place(me, LOCATION_GRAVE, kZoodiac);
  // This card gives the destroying effect something left to do after the destruction.
  Card after = amid.Place(opponent, LOCATION_HAND);
  amid.DestroyAmidEffect(opponent, late, after).Trigger(late).Offering({back}).Resolve();
  EXPECT_TRUE(back.IsLocation(LOCATION_DECK));
}

// Its Beast-Warrior holder negates an opponent's monster effect that targets the holder.
TEST(Zoodiac, TheNegatorLendsItsHolderANegation) {
  Board board({.turn_player = opponent});
  Card holder = board.Place(me, LOCATION_MZONE, kAttacher, {.summoned = SUMMON_TYPE_XYZ});
  Card material = board.Attach(holder, kNegator);
  board.Attach(holder, Plain{});
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  Card monster = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // Gives the opponent's monster an effect that targets a monster on either side and destroys it.
  // It is used twice, first on another monster and then on the holder.
  Quick(monster, LOCATION_MZONE).Does(action::DestroyTarget(Anyones(LOCATION_MZONE))).Register();
  // The target is not the holder, so no negation is offered and the destruction goes through.
  board.Activate(monster).Choose({other}).NeverOffering(holder).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  // The holder pays with the Negator itself. The negation still works although the card that lent
  // it has left for the Graveyard.
  board.Activate(monster).Choose({holder}).Respond(holder).Choose({material}).Resolve();
  EXPECT_TRUE(holder.IsOnField());
  EXPECT_TRUE(material.IsLocation(LOCATION_GRAVE));
}

// Both boards have the holder itself targeted, so the silence has another cause. The first holder
// has no Beast-Warrior race, and the second is hit by a Spell and not by a monster's effect.
TEST(Zoodiac, TheNegatorLendsNothingToAnotherRaceOrASpell) {
  Board board({.turn_player = opponent});
  Card holder = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT},
                            {.summoned = SUMMON_TYPE_XYZ});
  board.Attach(holder, kNegator);
  Card monster = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Quick(monster, LOCATION_MZONE).Does(action::DestroyTarget(Anyones(LOCATION_MZONE))).Register();
  board.Activate(monster).Choose({holder}).NeverOffering(holder).Resolve();

  Board spell({.turn_player = opponent});
  // The same kind of holder as in the test before, where it did answer a monster's effect.
  Card beast = spell.Place(me, LOCATION_MZONE, kAttacher, {.summoned = SUMMON_TYPE_XYZ});
  spell.Attach(beast, kNegator);
  Card quick =
      spell.PlaceQuick(opponent, TYPE_SPELL, action::DestroyTarget(Anyones(LOCATION_MZONE)));
  spell.Activate(quick).Choose({beast}).NeverOffering(beast).Resolve();
}

}  // namespace
