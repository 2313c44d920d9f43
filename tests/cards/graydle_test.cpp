#include "board.h"

namespace {

constexpr Passcode kSlime = 20056760, kSpell = 2759860, kTaker = 29834183;

const Plain kGraydle = {.setcodes = {SET_GRAYDLE}};
const Plain kGraydleTrap = {.type = TYPE_TRAP | TYPE_CONTINUOUS, .setcodes = {SET_GRAYDLE}};

// Two face-up Graydle cards are destroyed, and then the Slime comes out and revives a Graydle in
// Defense Position.
TEST(Graydle, TheSlimeDestroysTwoGraydlesToComeOutAndRevive) {
  Board board;
  Card slime = board.Place(me, LOCATION_HAND, kSlime);
  Card monster = board.Place(me, LOCATION_MZONE, kGraydle);
  Card trap = board.Place(me, LOCATION_SZONE, kGraydleTrap, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, kGraydle, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(slime).Choose({monster, trap}).Trigger(slime).Choose({monster}).Resolve();
  EXPECT_TRUE(slime.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(monster.IsPosition(POS_FACEUP_DEFENSE));
  // Once per turn, from the Graveyard too.
  Card second = board.Place(me, LOCATION_GRAVE, kSlime);
  board.Fill(me, LOCATION_SZONE, 2, kGraydleTrap, {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanActivate(second));
}

// Summoned otherwise, it revives nothing.
TEST(Graydle, TheSlimeRevivesOnlyAfterItsOwnSummon) {
  Board board;
  Card slime = board.Place(me, LOCATION_GRAVE, kSlime);
  board.Place(me, LOCATION_GRAVE, kGraydle);
  board.SummonByEffect(slime).NeverOffering(slime).Resolve();
  EXPECT_TRUE(slime.IsLocation(LOCATION_MZONE));
}

// With no free Monster Zone, the first target must stand in the Monster Zone.
TEST(Graydle, TheSlimeWithoutRoomFreesAZone) {
  Board board;
  Card slime = board.Place(me, LOCATION_GRAVE, kSlime);
  Group trap = board.Fill(me, LOCATION_SZONE, 2, kGraydleTrap, {.position = POS_FACEUP});
  board.Fill(me, LOCATION_MZONE, 5, Plain{});
  EXPECT_FALSE(board.CanActivate(slime));
  board.Destroy(opponent, Duel::GetFieldGroup(me, LOCATION_MZONE).GetFirst()).Resolve();
  Card monster = board.Place(me, LOCATION_MZONE, kGraydle);
  board.Activate(slime).Offering({monster}).Choose({monster}).Choose({trap.GetFirst()}).Resolve();
  EXPECT_TRUE(slime.IsLocation(LOCATION_MZONE));
}

// Targets that are gone leave the Slime where it is; a Slime that left still destroys.
TEST(Graydle, TheSlimeComesOutOnlyIfItDestroyed) {
  Board board;
  Card slime = board.Place(me, LOCATION_HAND, kSlime);
  Group traps = board.Fill(me, LOCATION_SZONE, 2, kGraydleTrap, {.position = POS_FACEUP});
  board.Activate(slime)
      .Choose(traps)
      .Meanwhile([&] { Duel::SendtoHand(traps, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(slime.IsLocation(LOCATION_HAND));

  Board again;
  Card other = again.Place(me, LOCATION_HAND, kSlime);
  Group targets = again.Fill(me, LOCATION_SZONE, 2, kGraydleTrap, {.position = POS_FACEUP});
  again.Activate(other)
      .Choose(targets)
      .Meanwhile([&] { Duel::SendtoGrave(other, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(targets.GetFirst().IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
}

TEST(Graydle, TheSpellDestroysAGraydleAndAnOpposingCardOrSearchesOncePerTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card own = board.Place(me, LOCATION_MZONE, kGraydle);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Place(me, LOCATION_DECK, kGraydle);
  board.Activate(spell).Choose({own}).Choose({theirs}).Resolve();
  EXPECT_TRUE(own.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
  board.Place(me, LOCATION_MZONE, kGraydle);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(spell));
  board.EndTurn().NeverOffering(spell).Resolve();  // the shared limit is spent
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(Graydle, TheSpellSearchesInItsPlayersEndPhase) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  board.Place(me, LOCATION_DECK, kGraydle);
  Card found = board.Place(me, LOCATION_DECK, kGraydle);
  board.EndTurn().Trigger(spell).Choose({found}).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_DECK, kGraydle);
  board.EndTurn().NeverOffering(spell).Resolve();  // the opponent's End Phase

  // Gone before it resolves, it adds nothing.
  Card left = board.Place(me, LOCATION_DECK, kGraydle);
  board.EndTurn().Trigger(spell).Meanwhile([&] { Duel::Destroy(spell, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_DECK));
}

// Without another Graydle of its player's, it cannot be activated; if it leaves, nothing happens.
TEST(Graydle, TheSpellNeedsAnotherGraydleAndStaysToDestroy) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, kGraydle);
  EXPECT_FALSE(board.CanActivate(spell));
  Card own = board.Place(me, LOCATION_MZONE, kGraydle);
  board.Activate(spell)
      .Choose({own})
      .Choose({theirs})
      .Meanwhile([&] { Duel::Destroy(spell, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(own.IsLocation(LOCATION_MZONE) && theirs.IsLocation(LOCATION_MZONE));
}

// ---- The monster that takes control

TEST(Graydle, TheTakerAnswersOnlyBattleAndMonsterEffects) {
  // A monster's effect that goes on after destroying it is answered too.
  enum Cause { Battle, MonsterEffect, SpellEffect };
  for (Cause cause : {Battle, MonsterEffect, SpellEffect}) {
    Board board({.turn_player = opponent});
    Card taker = board.Place(me, LOCATION_MZONE, kTaker, {.position = POS_FACEUP_DEFENSE});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    Card after = board.Place(opponent, LOCATION_HAND);
    auto destroy_and_go_on = [=](const Call&) {
      Duel::Destroy(taker, REASON_EFFECT);
      Duel::BreakEffect();
      Duel::SendtoGrave(after, REASON_EFFECT);
    };
    Play play = cause == Battle          ? board.Attack(attacker, taker)
                : cause == MonsterEffect ? board.Do(opponent, destroy_and_go_on, TYPE_MONSTER)
                                         : board.Destroy(opponent, taker);
    if (cause == SpellEffect) {
      play.NeverOffering(taker).Resolve();
      EXPECT_TRUE(attacker.IsControler(opponent));
    } else {
      Card watcher = board.PlaceTargetWatcher(opponent);
      play.By(me).Trigger(taker).Respond(watcher).Resolve();
      EXPECT_TRUE(attacker.IsControler(me)) << cause;
      EXPECT_EQ(taker.GetEquipTarget(), attacker);
      EXPECT_TRUE(taker.IsControler(me) && taker.IsLocation(LOCATION_SZONE));
      EXPECT_EQ(Duel::GetLP(opponent), 8100);  // it targets
    }
  }
}

// When the Equip card leaves the field, the taken monster is destroyed, unless the card's effects
// were negated: then the monster stays and goes back to its owner's control.
TEST(Graydle, TheTakenMonsterFallsWithTheEquipUnlessItIsNegated) {
  for (bool negated : {false, true}) {
    Board board({.turn_player = opponent});
    Card taker = board.Place(me, LOCATION_MZONE, kTaker, {.position = POS_FACEUP_DEFENSE});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    board.Attack(attacker, taker).By(me).Trigger(taker).Resolve();
    if (negated) step::NegateMonster(attacker, taker);
    board.Destroy(opponent, taker).Resolve();
    EXPECT_EQ(attacker.IsLocation(LOCATION_MZONE), negated);
    EXPECT_TRUE(!negated || attacker.IsControler(opponent));
  }
}

// Without a free Spell & Trap Zone, or gone from the Graveyard before it resolves, it takes
// nothing.
TEST(Graydle, TheTakerNeedsAZoneAndItself) {
  for (bool zones_full : {true, false}) {
    Board board({.turn_player = opponent});
    Card taker = board.Place(me, LOCATION_MZONE, kTaker, {.position = POS_FACEUP_DEFENSE});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    if (zones_full) board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_TRAP});
    Play play = board.Attack(attacker, taker).By(me).Trigger(taker);
    if (!zones_full) (void)play.Meanwhile([&] { Duel::Remove(taker, POS_FACEUP, REASON_EFFECT); });
    play.Resolve();
    EXPECT_TRUE(attacker.IsControler(opponent));
    EXPECT_FALSE(taker.IsLocation(LOCATION_SZONE));
  }
}

// A target turned face-down before it resolves cannot be taken; the card stays in the Graveyard.
TEST(Graydle, TheTakerRechecksItsTarget) {
  Board board({.turn_player = opponent});
  Card taker = board.Place(me, LOCATION_MZONE, kTaker, {.position = POS_FACEUP_DEFENSE});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, taker)
      .By(me)
      .Trigger(taker)
      .Meanwhile([&] { Duel::ChangePosition(attacker, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(taker.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(attacker.IsControler(opponent));
}

// The Spell's search is chosen at resolution and declared for no player: here the cards are the
// opponent's.
TEST(Graydle, TheSpellsSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_DECK, kGraydle);
  board.EndTurn()
      .Trigger(spell)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

}  // namespace
