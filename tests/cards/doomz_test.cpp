/*
 * Checks the two effects of one monster: a search when it is summoned or destroyed by an effect,
 * and an Xyz Summon that uses it and its equipment as material. Refusals of the Xyz effect are
 * mostly asked of CanActivate; plays that go ahead are scripted through Resolve and judged by
 * where the cards end up. Trigger must name the search when it is offered, so a script without it
 * or Decline expects no offer.
 */
#include "board.h"

namespace {

constexpr Passcode kDoomz = 28877382;  // searches; becomes Xyz material with its equipment

const Plain kMember = {.type = TYPE_EFFECT, .setcodes = {SET_DOOMZ}, .race = RACE_MACHINE};
const Plain kEquip = {.type = TYPE_SPELL | TYPE_EQUIP};

// An Xyz Monster's rank is carried in the level field. The defaults make a fitting target, so a
// test spoils one by changing a single argument.
Plain WindMachineXyz(int rank, Attribute attribute = ATTRIBUTE_WIND, Race race = RACE_MACHINE) {
  return {.type = TYPE_EFFECT | TYPE_XYZ, .attribute = attribute, .race = race, .level = rank};
}

TEST(Doomz, ItSearchesAnotherDoomzMonsterWhenSummonedButNotItsOwnName) {
  Board board;
  Card doomz = board.Place(me, LOCATION_HAND, kDoomz);
  // A second copy of its own name and a Doomz Spell are decoys: with only one card left to find,
  // the script needs no Choose.
  board.Place(me, LOCATION_DECK, kDoomz);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_DOOMZ}});
  Card member = board.Place(me, LOCATION_DECK, kMember);
  board.Summon(doomz).Trigger(doomz).Resolve();
  EXPECT_TRUE(member.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(member, opponent));

  // The same search after a summon made in the middle of another effect.
  Board later;
  Card summoned = later.Place(me, LOCATION_HAND, kDoomz);
  Card found = later.Place(me, LOCATION_DECK, kMember);
  Card after = later.Place(me, LOCATION_HAND);
  later.SummonAmidEffect(summoned, after).Trigger(summoned).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
}

TEST(Doomz, ItSearchesOnceAcrossItsSummonAndItsDestructionByAnEffect) {
  Board board;
  Card doomz = board.Place(me, LOCATION_HAND, kDoomz);
  Card first = board.Place(me, LOCATION_DECK, kMember);
  // A second candidate stays in the deck, so it is the spent count and not an empty deck that
  // stops the search.
  Card second = board.Place(me, LOCATION_DECK, kMember);
  board.Summon(doomz).Trigger(doomz).Choose(first).Resolve();
  board.Destroy(opponent, doomz).Resolve();  // the count is spent: nothing offered
  EXPECT_TRUE(second.IsLocation(LOCATION_DECK));
}

TEST(Doomz, ItSearchesWhenDestroyedByAnEffectButNotByBattleAndMayDecline) {
  Board board;
  Card doomz = board.Place(me, LOCATION_MZONE, kDoomz);
  Card member = board.Place(me, LOCATION_DECK, kMember);
  board.Destroy(opponent, doomz).By(me).Trigger(doomz).Resolve();
  EXPECT_TRUE(member.IsLocation(LOCATION_HAND));

  // Here an attack of 3000 destroys it by battle, which does not offer the search although a
  // candidate is waiting.
  Board battle({.turn_player = opponent});
  Card fought = battle.Place(me, LOCATION_MZONE, kDoomz);
  Card kept = battle.Place(me, LOCATION_DECK, kMember);
  Card attacker = battle.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  battle.Attack(attacker, fought).Resolve();
  EXPECT_TRUE(fought.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));

  Board declined;
  Card other = declined.Place(me, LOCATION_HAND, kDoomz);
  Card left = declined.Place(me, LOCATION_DECK, kMember);
  declined.Summon(other).Decline(other).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_DECK));
}

TEST(Doomz, ItBecomesTheMaterialOfAWindMachineXyzOfItsLevelTogetherWithItsEquipment) {
  Board board;
  Card doomz = board.Place(me, LOCATION_MZONE, kDoomz);
  Card equip = board.Equip(board.Place(me, LOCATION_SZONE, kEquip), doomz);
  Card xyz = board.Place(me, LOCATION_EXTRA, WindMachineXyz(4));
  // A second fitting Xyz Monster makes Choose a real choice.
  board.Place(me, LOCATION_EXTRA, WindMachineXyz(4));
  board.Activate(doomz).Choose(xyz).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(xyz.IsXyzSummoned());
  EXPECT_EQ(xyz.GetOverlayCount(), 2);
  EXPECT_TRUE(doomz.IsLocation(LOCATION_OVERLAY) && equip.IsLocation(LOCATION_OVERLAY));
}

TEST(Doomz, TheXyzEffectWantsAnEquipAndAWindMachineXyzWhoseRankIsItsLevel) {
  struct Case {
    bool equipped;
    Plain xyz;
    bool offered;
  };
  // The last case meets every condition. Those before it fail on the missing equipment, rank 5
  // against level 4, the attribute, the race, and a Synchro Monster in place of an Xyz one.
  for (auto [equipped, xyz, offered] :
       {Case{false, WindMachineXyz(4), false}, Case{true, WindMachineXyz(5), false},
        Case{true, WindMachineXyz(4, ATTRIBUTE_FIRE), false},
        Case{true, WindMachineXyz(4, ATTRIBUTE_WIND, RACE_WARRIOR), false},
        Case{
            true,
            {.type = TYPE_EFFECT | TYPE_SYNCHRO, .attribute = ATTRIBUTE_WIND, .race = RACE_MACHINE},
            false},
        Case{true, WindMachineXyz(4), true}}) {
    Board board;
    Card doomz = board.Place(me, LOCATION_MZONE, kDoomz);
    if (equipped) board.Equip(board.Place(me, LOCATION_SZONE, kEquip), doomz);
    board.Place(me, LOCATION_EXTRA, xyz);
    EXPECT_EQ(board.CanActivate(doomz), offered);
  }
}

TEST(Doomz, TheXyzEffectFollowsTheCurrentLevelAndIsOncePerTurn) {
  Board board;
  Card doomz = board.Place(me, LOCATION_MZONE, kDoomz);
  board.Equip(board.Place(me, LOCATION_SZONE, kEquip), doomz);
  Card rank5 = board.Place(me, LOCATION_EXTRA, WindMachineXyz(5));
  EXPECT_FALSE(board.CanActivate(doomz));
  board
      .Do(me,
          [&](const Call& call) {
            // The raise from 4 to 5 lets the rank 5 monster match, so the effect goes by the
            // current level and not the printed one. The standard reset takes the raise off when
            // the monster leaves the field.
            Effect up = SingleEffect(call.Handler(), EFFECT_UPDATE_LEVEL)
                            .SetValue(1)
                            .SetReset(RESET_EVENT | RESETS_STANDARD);
            doomz.RegisterEffect(up);
          })
      .Resolve();
  board.Activate(doomz).Resolve();
  EXPECT_TRUE(rank5.IsLocation(LOCATION_MZONE));

  // The new copy has an Equip Spell and a rank 4 match for its level 4, so the refusal shows that
  // the limit is shared between copies and not counted for each.
  Card again = board.Place(me, LOCATION_MZONE, kDoomz);
  board.Equip(board.Place(me, LOCATION_SZONE, kEquip), again);
  board.Place(me, LOCATION_EXTRA, WindMachineXyz(4));
  EXPECT_FALSE(board.CanActivate(again));
}

TEST(Doomz, AnEquippedCardThatCannotBeMaterialBlocksTheXyzEffect) {
  Board board;
  Card doomz = board.Place(me, LOCATION_MZONE, kDoomz);
  board.Equip(board.Place(me, LOCATION_SZONE, kEquip), doomz);
  // A Token cannot be Xyz material. The Equip Spell beside it would do, but one unfit card among
  // the equipment is enough to block the effect.
  board.Equip(board.Place(me, LOCATION_SZONE, {.type = TYPE_MONSTER | TYPE_TOKEN}), doomz);
  board.Place(me, LOCATION_EXTRA, WindMachineXyz(4));
  EXPECT_FALSE(board.CanActivate(doomz));
}

TEST(Doomz, TheXyzEffectDoesNothingOnceThisCardHasLeftTheField) {
  Board board;
  Card doomz = board.Place(me, LOCATION_MZONE, kDoomz);
  board.Equip(board.Place(me, LOCATION_SZONE, kEquip), doomz);
  Card xyz = board.Place(me, LOCATION_EXTRA, WindMachineXyz(4));
  board.Activate(doomz).Meanwhile([&] { Duel::SendtoHand(doomz, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_EXTRA));
}

// Its search and its Xyz Summon are declared for no player: here it is the opponent's.
TEST(Doomz, ItsSearchAndItsXyzSummonAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card doomz = board.Place(opponent, LOCATION_HAND, kDoomz);
    board.Place(opponent, LOCATION_DECK, kMember);
    // Inspect runs before the link resolves, while what it declared can still be read; PLAYER_0 is
    // expected although the opponent is acting.
    board.Summon(doomz)
        .Trigger(doomz)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card doomz = board.Place(opponent, LOCATION_MZONE, kDoomz);
    board.Equip(board.Place(opponent, LOCATION_SZONE, kEquip), doomz);
    board.Place(opponent, LOCATION_EXTRA, WindMachineXyz(4));
    board.Activate(doomz)
        .Inspect(
            [] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
        .Resolve();
  }
}

}  // namespace
