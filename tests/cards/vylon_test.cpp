#include "board.h"

namespace {

constexpr Passcode kSummoner = 168917, kSelfEquip = 1281505, kEquipSpell = 1644289,
                   kMover = 10712320, kBooster = 13220032;

const Plain kVylon = {.type = TYPE_EFFECT, .setcodes = {SET_VYLON}, .attribute = ATTRIBUTE_LIGHT};

// Sent from the Monster Zone it pays 500 and equips itself; from the hand it does nothing.
TEST(Vylon, TheSelfEquipEquipsItselfFromTheMonsterZoneOnly) {
  Board board;
  Card self = board.Place(me, LOCATION_MZONE, kSelfEquip);
  Card host = board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Destroy(opponent, self).Trigger(self).Choose({host}).Resolve();
  EXPECT_EQ(self.GetEquipTarget(), host);
  EXPECT_EQ(Duel::GetLP(me), 7500);

  // A target turned face-down before it resolves takes nothing.
  Card again = board.Place(me, LOCATION_MZONE, kSelfEquip);
  board.Destroy(opponent, again)
      .Trigger(again)
      .Choose({host})
      .Meanwhile([&] { Duel::ChangePosition(host, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(again.IsLocation(LOCATION_GRAVE));

  Card in_hand = board.Place(me, LOCATION_HAND, kSelfEquip);
  board.SendToGrave(me, in_hand).NeverOffering(in_hand).Resolve();
}

// It equips only itself as it was sent, to the target as it was targeted: either one that left its
// place while the link waited, even to come back to it, is a new card, and nothing is equipped.
TEST(Vylon, TheSelfEquipEquipsNothingOnceItOrItsTargetHasMovedOn) {
  for (bool self_moves : {true, false}) {
    SCOPED_TRACE(self_moves ? "itself" : "its target");
    Board board;
    Card self = board.Place(me, LOCATION_MZONE, kSelfEquip);
    Card host = board.Place(me, LOCATION_MZONE, Plain{});
    board.Destroy(opponent, self)
        .Trigger(self)
        .Meanwhile([&] {
          if (self_moves) {
            Duel::Remove(self, POS_FACEUP, REASON_EFFECT);
            Duel::SendtoGrave(self, REASON_EFFECT | REASON_RETURN);
          } else {
            Duel::Remove(host, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
            Duel::ReturnToField(host);
          }
        })
        .Resolve();
    EXPECT_TRUE(self.IsLocation(LOCATION_GRAVE));
    EXPECT_FALSE(host.GetEquipCount() > 0);
    EXPECT_EQ(Duel::GetLP(me), 7500);
  }
}

// It may be destroyed in its host's place, or not; and it stays only with its controller's monster.
TEST(Vylon, TheSelfEquipShieldsItsHostAndLeavesItWhenControlChanges) {
  for (bool shield : {true, false}) {
    Board board;
    Card self = board.Place(me, LOCATION_MZONE, kSelfEquip);
    Card host = board.Place(me, LOCATION_MZONE, Plain{});
    board.Destroy(opponent, self).Trigger(self).Resolve();
    Play destroy = board.Destroy(opponent, host).By(me);
    if (shield) {
      destroy.Yes().Resolve();
    } else {
      destroy.No().Resolve();
    }
    EXPECT_EQ(host.IsOnField(), shield);
    EXPECT_TRUE(self.IsLocation(LOCATION_GRAVE));
  }
  Board board;
  Card self = board.Place(me, LOCATION_MZONE, kSelfEquip);
  Card host = board.Place(me, LOCATION_MZONE, Plain{});
  board.Destroy(opponent, self).Trigger(self).Resolve();
  board.Do(opponent, [&](const Call&) { Duel::GetControl(host, opponent); }).Resolve();
  EXPECT_FALSE(self.IsOnField());
}

// The card moves to a monster of either side that it may equip, never to its own host.
TEST(Vylon, TheMoverMovesAVylonEquipCard) {
  Board board;
  Card mover = board.Place(me, LOCATION_MZONE, kMover);
  Card host = board.Place(me, LOCATION_MZONE, kVylon);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kVylon);
  board.Place(opponent, LOCATION_MZONE, Plain{});
  Card spell = board.Place(me, LOCATION_SZONE, kEquipSpell, {.position = POS_FACEUP});
  board.Equip(spell, host);
  board.Activate(mover).Choose({spell}).Offering({mover, theirs}).Choose({theirs}).Resolve();
  EXPECT_EQ(spell.GetEquipTarget(), theirs);
  EXPECT_TRUE(spell.IsControler(me));
  EXPECT_FALSE(board.CanActivate(mover));
}

// The new holder banished and brought back before it resolves is another monster: the equip stays.
TEST(Vylon, TheMoverLeavesTheEquipWhereItIsWhenTheNewHolderLeftAndCameBack) {
  Board board;
  Card mover = board.Place(me, LOCATION_MZONE, kMover);
  Card host = board.Place(me, LOCATION_MZONE, kVylon);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kVylon);
  Card spell = board.Place(me, LOCATION_SZONE, kEquipSpell, {.position = POS_FACEUP});
  board.Equip(spell, host);
  board.Activate(mover)
      .Choose({spell})
      .Choose({theirs})
      .Meanwhile([&] {
        Duel::Remove(theirs, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
        Duel::ReturnToField(theirs);
      })
      .Resolve();
  ASSERT_TRUE(theirs.IsOnField());
  EXPECT_EQ(spell.GetEquipTarget(), host);
}

TEST(Vylon, TheMoverMovesOnlyVylonCards) {
  Board board;
  Card mover = board.Place(me, LOCATION_MZONE, kMover);
  Card host = board.Place(me, LOCATION_MZONE, Plain{});
  Card equip =
      board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}, {.position = POS_FACEUP});
  board.Equip(equip, host);
  board.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanActivate(mover));
}

TEST(Vylon, TheBoosterRaisesLightMonstersForEachEquip) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster);
  Card light = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  Card earth = board.Place(me, LOCATION_MZONE, Plain{});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  EXPECT_EQ(booster.GetAttack(), 1800);
  for (int i = 0; i < 2; ++i) {
    board.Equip(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP},
                            {.position = POS_FACEUP}),
                booster);
  }
  EXPECT_EQ(booster.GetAttack(), 2400);
  EXPECT_EQ(light.GetAttack(), 1600);
  EXPECT_EQ(earth.GetAttack(), 1000);
  EXPECT_EQ(theirs.GetAttack(), 1000);
}

// Only Vylon monsters take it; the opponent's Traps cannot target its monster, their Spells can.
TEST(Vylon, TheEquipSpellShieldsAVylonFromTrapsAndMonsterEffects) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kEquipSpell);
  board.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanActivate(spell));
  Card vylon = board.Place(opponent, LOCATION_MZONE, kVylon);
  board.Activate(spell).Resolve();
  ASSERT_EQ(spell.GetEquipTarget(), vylon);
  board.Do(me, [&](const Call& call) { EXPECT_TRUE(vylon.IsCanBeEffectTarget(call.e)); }).Resolve();
  board.Do(opponent, [&](const Call& call) { EXPECT_TRUE(vylon.IsCanBeEffectTarget(call.e)); })
      .Resolve();
  board
      .Do(
          opponent, [&](const Call& call) { EXPECT_FALSE(vylon.IsCanBeEffectTarget(call.e)); },
          TYPE_TRAP)
      .Resolve();
  board
      .Do(
          me, [&](const Call& call) { EXPECT_TRUE(vylon.IsCanBeEffectTarget(call.e)); }, TYPE_TRAP)
      .Resolve();
}

// Face-up from the field it searches a Vylon Spell; Set and destroyed it does not.
TEST(Vylon, TheEquipSpellSearchesWhenItLeavesFaceup) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kEquipSpell);
  Card vylon = board.Place(me, LOCATION_MZONE, kVylon);
  Card wanted = board.Place(me, LOCATION_DECK, kEquipSpell);
  board.Place(me, LOCATION_DECK, kVylon);
  board.Activate(spell).Resolve();
  board.Destroy(opponent, vylon)
      .Trigger(spell)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Offering({wanted})
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));

  // Sent before an effect goes on to a further step, it still searches once the effect is over.
  Board midway;
  Card equip = midway.Place(me, LOCATION_HAND, kEquipSpell);
  midway.Place(me, LOCATION_MZONE, kVylon);
  Card found = midway.Place(me, LOCATION_DECK, kEquipSpell);
  midway.Activate(equip).Resolve();
  Card after = midway.Place(opponent, LOCATION_HAND);
  midway.SendToGraveAmidEffect(opponent, equip, after).Trigger(equip).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));

  Board set;
  Card facedown = set.Place(me, LOCATION_SZONE, kEquipSpell);
  set.Place(me, LOCATION_DECK, kEquipSpell);
  set.Destroy(opponent, facedown).NeverOffering(facedown).Resolve();
}

// It brings back a Vylon monster card that serves as an Equip Card, which is banished when it
// leaves.
TEST(Vylon, TheSummonerRevivesAnEquippedVylonMonsterUntilItLeaves) {
  Board board;
  Card summoner = board.Place(me, LOCATION_MZONE, kSummoner);
  Card self = board.Place(me, LOCATION_MZONE, kSelfEquip);
  Card another = board.Place(me, LOCATION_MZONE, kSelfEquip);
  board.Destroy(opponent, self).Trigger(self).Choose({summoner}).Resolve();
  board.Destroy(opponent, another).Trigger(another).Choose({summoner}).Resolve();
  ASSERT_TRUE(self.IsEquipCard() && another.IsEquipCard());
  board.Activate(summoner).Choose({self}).Resolve();
  EXPECT_TRUE(self.IsLocation(LOCATION_MZONE) && self.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_FALSE(board.CanActivate(summoner));
  EXPECT_EQ(self.IsHasEffect(EFFECT_LEAVE_FIELD_REDIRECT).GetDescription(),
            aux::SystemString(3300));
  board.Destroy(opponent, self).Resolve();
  EXPECT_TRUE(self.IsLocation(LOCATION_REMOVED));
}

TEST(Vylon, TheSummonerTakesOnlyVylonMonsterCards) {
  Board board;
  Card summoner = board.Place(me, LOCATION_MZONE, kSummoner);
  Card host = board.Place(me, LOCATION_MZONE, Plain{});
  board.Equip(board.Place(me, LOCATION_SZONE, kEquipSpell, {.position = POS_FACEUP}), host);
  EXPECT_FALSE(board.CanActivate(summoner));
}

}  // namespace
