#include "board.h"
#include "while_it_waits.h"

namespace {

Card PlaceXyz(Board& board, Passcode code, int materials) {
  Card xyz = board.Place(me, LOCATION_MZONE, code);
  for (int i = 0; i < materials; ++i) board.Attach(xyz);
  return xyz;
}

bool CanTarget(Board& board, Player player, Card card) {
  bool can = false;
  board.Do(player, [&](const Call& call) { can = card.IsCanBeEffectTarget(call.e); }).Resolve();
  return can;
}

TEST(XyzMaterials, EachProcedureTakesOnlyItsOwnMaterials) {
  struct Case {
    Passcode code;
    Plain material;
    int min, most;  // of a full row
    std::vector<Plain> wrong = {};
  };
  const Case cases[] = {
      {12615446,
       {.attribute = ATTRIBUTE_LIGHT, .race = RACE_INSECT, .level = 3},
       2,
       5,
       {{.race = RACE_INSECT, .level = 3}, {.attribute = ATTRIBUTE_LIGHT, .level = 3}}},
      {15415552, {.level = 8}, 2, 5},
      {16237004, {.level = 3}, 2, 5},
      {22984000, {.level = 10}, 2, 5},
      {2191144, {.level = 4}, 3, 3},
      {10002346, {.level = 2}, 2, 2},
      {13289758, {.level = 6}, 2, 5, {{.type = TYPE_XYZ, .level = 6}}},
      {18511599, {.race = RACE_DINOSAUR, .level = 6}, 2, 2, {{.level = 6}}},
      {23776077, {.attribute = ATTRIBUTE_FIRE, .level = 6}, 2, 5, {{.level = 6}}},
      {25853045, {.attribute = ATTRIBUTE_WATER}, 3, 3, {{}, {.type = TYPE_XYZ, .level = 3}}},
      {26096328, {.level = 11}, 3, 3, {{.type = TYPE_XYZ, .level = 10}}},
      {30128445, {.level = 6}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    {
      Board board;
      Card xyz = board.Place(me, LOCATION_EXTRA, c.code);
      board.Fill(me, LOCATION_MZONE, c.min - 1, c.material);
      for (const Plain& plain : c.wrong) board.Place(me, LOCATION_MZONE, plain);
      Plain other_level = c.material;
      ++other_level.level;
      board.Place(me, LOCATION_MZONE, other_level);
      EXPECT_FALSE(board.CanSpecialSummon(xyz));
    }
    for (int count : {c.min, c.most}) {
      Board board;
      Card xyz = board.Place(me, LOCATION_EXTRA, c.code);
      Group materials = board.Fill(me, LOCATION_MZONE, count, c.material);
      board.SpecialSummon(xyz).Choose(materials).Resolve();
      EXPECT_TRUE(xyz.IsXyzSummoned());
      EXPECT_TRUE(xyz.GetOverlayGroup().Equal(materials));
    }
  }
}

TEST(XyzMaterials, TheSummonOnTopOfAnotherXyzMonsterIsOncePerTurnForTwoOfThem) {
  struct Case {
    Passcode code;
    Plain base;
    bool again;
  };
  for (const Case& c :
       {Case{13289758, {.type = TYPE_XYZ, .level = 5}, false},
        {13289758, {.type = TYPE_XYZ, .level = 7}, false},
        {26096328, {.type = TYPE_XYZ, .race = RACE_MACHINE, .level = 10}, false},
        {25853045, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_WATER, .level = 3}, true}}) {
    SCOPED_TRACE(c.code);
    Board board;
    Card first = board.Place(me, LOCATION_EXTRA, c.code);
    Card second = board.Place(me, LOCATION_EXTRA, c.code);
    Group bases = board.Fill(me, LOCATION_MZONE, 2, c.base);
    board.SpecialSummon(first).Choose(bases[0]).Resolve();
    EXPECT_EQ(bases[0].GetOverlayTarget(), first);
    EXPECT_EQ(board.CanSpecialSummon(second), c.again);
    EXPECT_EQ(first.IsCanBeXyzMaterial(), c.code != 13289758);
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(first.IsCanBeXyzMaterial());
    board.Attach(bases[1]);
    EXPECT_EQ(board.CanSpecialSummon(second), c.code != 25853045);
  }
}

TEST(XyzMaterials, TheInsectTurnsAndNegatesAMonsterThenAttachesIt) {
  Board board;
  Card insect = PlaceXyz(board, 12615446, 2);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT},
                         {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(insect).Resolve();
  EXPECT_TRUE(foe.IsPosition(POS_FACEUP_ATTACK) && foe.IsDisabled());
  board.Attack(insect, foe).Trigger(insect).Resolve();
  EXPECT_TRUE(insect.GetOverlayGroup().Equal(foe));
}

TEST(XyzMaterials, TheInsectTurnsNothingOnceItHasLeftTheField) {
  Board board;
  Card insect = PlaceXyz(board, 12615446, 2);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(insect).Meanwhile([&] { Duel::SendtoHand(insect, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(foe.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_FALSE(foe.IsDisabled());
}

TEST(XyzMaterials, TheInsectAttachesOnceATurnAndOnlyWhileFaceUp) {
  {
    Board board;
    Card insect = PlaceXyz(board, 12615446, 0);
    board.Affect(insect, EFFECT_EXTRA_ATTACK, 1);
    Group foes = board.Fill(opponent, LOCATION_MZONE, 2);
    board.Attack(insect, foes[0]).Trigger(insect).Resolve();
    board.Attack(insect, foes[1]).NeverOffering(insect).Resolve();
    EXPECT_TRUE(insect.GetOverlayGroup().Equal(foes[0]));
  }
  {
    Board board;
    Card insect = PlaceXyz(board, 12615446, 0);
    Card foe = board.Place(opponent, LOCATION_MZONE);
    board.Attack(insect, foe)
        .Trigger(insect)
        .Meanwhile([&] { Duel::ChangePosition(insect, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
  }
}

TEST(XyzMaterials, AVictimThatIsBanishedIsNotAttached) {
  Board board;
  Card insect = PlaceXyz(board, 12615446, 0);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  board.Affect(foe, EFFECT_LEAVE_FIELD_REDIRECT, LOCATION_REMOVED);
  board.Attack(insect, foe).NeverOffering(insect).Resolve();
}

// The destroyed attacker's own trigger banishes it from the Graveyard as its cost before the
// Insect's link is activated: the monster in banishment is not the one destroyed, so the Insect is
// no longer offered and keeps its use of the turn for the next monster it destroys.
TEST(XyzMaterials, AVictimBanishedBeforeTheLinkIsNotAttached) {
  Board board({.turn_player = opponent});
  Card insect = PlaceXyz(board, 12615446, 0);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 100});
  Card next = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  board.BanishesItselfOn(foe, EVENT_BATTLE_DESTROYED);
  board.Attack(foe, insect).Trigger(foe).NoLongerOffering(insect).Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(insect.GetOverlayCount(), 0);
  board.Attack(next, insect).Trigger(insect).Resolve();
  EXPECT_TRUE(insect.GetOverlayGroup().Equal(next));
}

// The victim that its own forced trigger's cost banished and sent back to the Graveyard is a new
// card there, not the monster destroyed; while the link waits, the Insect turned face-down and up
// still attaches, and banished and returned it is a new card and attaches nothing.
TEST(XyzMaterials, TheInsectAttachesOnlyTheVictimAsTheBattleLeftIt) {
  {
    Board board;
    Card insect = PlaceXyz(board, 12615446, 0);
    Card foe = board.Place(opponent, LOCATION_MZONE);
    ComesBackToTheGraveyardOn(board, foe, EVENT_TO_GRAVE);
    board.Attack(insect, foe).NeverOffering(insect).Resolve();
    EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
  }
  for (auto [what, befalls] : {kTurnedFaceDownAndUp, kBanishedAndReturned}) {
    SCOPED_TRACE(what);
    Board board;
    Card insect = PlaceXyz(board, 12615446, 0);
    Card foe = board.Place(opponent, LOCATION_MZONE);
    board.Attack(insect, foe).Trigger(insect).Meanwhile([&] { befalls(insect); }).Resolve();
    EXPECT_EQ(insect.GetOverlayCount(), befalls == TurnFaceDownAndUp ? 1 : 0);
  }
}

TEST(XyzMaterials, OnlyTheOpponentsMonstersOfTheLastChainCanBeAttached) {
  Board board;
  Card xyz = PlaceXyz(board, 15415552, 0);
  Card mine = board.Place(me, LOCATION_MZONE);
  Group foes = board.Fill(opponent, LOCATION_MZONE, 4);
  board.Attack(xyz, foes[0]).NeverOffering(xyz).Resolve();
  board.Destroy(me, mine).NeverOffering(xyz).Resolve();
  board.Destroy(me, foes[1]).Decline(xyz).Resolve();
  board.SendToGraveAmidEffect(me, foes[2], foes[3])
      .Trigger(xyz)
      .Offering({foes[2], foes[3]})
      .Choose(foes[2])
      .Resolve();
  EXPECT_TRUE(xyz.GetOverlayGroup().Equal(foes[2]));
}

// A monster Tributed outside a chain and let go is not of the next chain: that chain's monster is
// the only one, taken without asking.
TEST(XyzMaterials, AMonsterLetGoOutsideAChainIsNotOfTheNextChain) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, 15415552, 0);
  Card tribute = board.Place(opponent, LOCATION_MZONE);
  Card later = board.Place(opponent, LOCATION_MZONE);
  board.Summon(board.Place(opponent, LOCATION_HAND, {.level = 5}))
      .Choose(tribute)
      .Decline(xyz)
      .Resolve();
  ASSERT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
  board.SendToGrave(opponent, later).Trigger(xyz).Resolve();
  EXPECT_TRUE(xyz.GetOverlayGroup().Equal(later));
}

TEST(XyzMaterials, AMonsterSentAmidAnEffectIsAttachedOnceTheEffectIsOver) {
  Board board;
  Card xyz = PlaceXyz(board, 15415552, 0);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  board.SendToGraveAmidEffect(me, foe, board.Place(me, LOCATION_MZONE)).Trigger(xyz).Resolve();
  EXPECT_TRUE(xyz.GetOverlayGroup().Equal(foe));
}

TEST(XyzMaterials, TheGathererGainsAnAbilityAtTwoThreeAndFourMaterials) {
  for (int count = 1; count <= 4; ++count) {
    SCOPED_TRACE(count);
    Board board;
    Card xyz = PlaceXyz(board, 15415552, count);
    Card dead = board.Place(opponent, LOCATION_GRAVE);
    Card mine = board.Place(me, LOCATION_GRAVE);
    Card foe = board.Place(opponent, LOCATION_MZONE);
    EXPECT_EQ(CanTarget(board, opponent, dead), count < 3);
    EXPECT_EQ(CanTarget(board, opponent, mine), count < 3);
    EXPECT_TRUE(CanTarget(board, me, dead));
    EXPECT_EQ(board.CanActivate(xyz), count == 4);
    board.Destroy(opponent, xyz).Resolve();
    EXPECT_EQ(xyz.IsOnField(), count >= 2);
    if (count < 4) continue;
    board.Activate(xyz).ChooseAny(3).Choose(foe).Trigger(xyz).Resolve();
    EXPECT_EQ(xyz.GetOverlayCount(), 2);
    EXPECT_EQ(foe.GetOverlayTarget(), xyz);
  }
}

TEST(XyzMaterials, ABanishedTrapIsAttachedAtTheSummonOrWhenYourOwnIsBanishedFaceUp) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, 16237004);
  Group materials = board.Fill(me, LOCATION_MZONE, 2, {.level = 3});
  Group banished = board.Fill(me, LOCATION_REMOVED, 2, {.type = TYPE_TRAP});
  auto banish_trap = [&](Player owner, Position position) {
    Card trap = board.Place(owner, LOCATION_GRAVE, {.type = TYPE_TRAP});
    return board.Do(me, [=](const Call&) { Duel::Remove(trap, position, REASON_EFFECT); });
  };
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SpecialSummon(xyz)
      .Choose(materials)
      .Trigger(xyz)
      .Choose(banished[0])
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "the Trap was targeted";
  banish_trap(me, POS_FACEUP).NeverOffering(xyz).Resolve();
  board.EndTurn().Resolve();
  banish_trap(me, POS_FACEDOWN).NeverOffering(xyz).Resolve();
  banish_trap(opponent, POS_FACEUP).NeverOffering(xyz).Resolve();
  banish_trap(me, POS_FACEUP).Trigger(xyz).Choose(banished[1]).Resolve();
  EXPECT_TRUE(xyz.GetOverlayGroup().Equal(materials + banished));
}

TEST(XyzMaterials, TheNumberDetachedIsTheLevelRevived) {
  Board board;
  Card xyz = PlaceXyz(board, 16237004, 3);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .level = 4});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_DARK, .level = 2});
  EXPECT_FALSE(board.CanActivate(xyz));
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .level = 1});
  Card two = board.Place(me, LOCATION_REMOVED, {.attribute = ATTRIBUTE_DARK, .level = 2});
  Call target_test;
  board.Activate(xyz)
      .Announce(2)
      .ChooseAny(2)
      .Inspect([&] {
        target_test = {
            .e = Duel::GetChainInfo(1).triggering_effect, .tp = me, .chk = 0, .chkc = two};
        EXPECT_TRUE(target_test.e.GetTarget()(target_test));
      })
      .Resolve();
  EXPECT_TRUE(two.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  // On a link that detached nothing, no card is a valid target.
  board.Destroy(me, two).Resolve();
  board.Do(me, [&](const Call&) { EXPECT_FALSE(target_test.e.GetTarget()(target_test)); })
      .Resolve();
}

TEST(XyzMaterials, TheRevivalFromTheGraveyardNeedsTheXyzMonsterStillThere) {
  for (bool gone : {false, true}) {
    SCOPED_TRACE(gone);
    Board board;
    Card xyz = PlaceXyz(board, 16237004, 3);
    Card two = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .level = 2});
    board.Activate(xyz)
        .ChooseAny(2)
        .Meanwhile([&] {
          if (gone) Duel::SendtoHand(xyz, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_EQ(two.IsLocation(LOCATION_MZONE), !gone);
  }
}

TEST(XyzMaterials, AMonsterFromTheDeckIsAttachedAndEachEndPhaseTakesItsToll) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, 22984000);
  Group materials = board.Fill(me, LOCATION_MZONE, 2, {.level = 10});
  Card from_deck = board.Place(me, LOCATION_DECK);
  board.SpecialSummon(xyz).Choose(materials).Trigger(xyz).Resolve();
  board.EndTurn().Option(0).Choose(from_deck).Resolve();
  EXPECT_TRUE(from_deck.IsLocation(LOCATION_GRAVE));
  board.EndTurn().By(me).Option(1).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 5000);
  board.SendToGrave(me, materials).Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 2000);
}

TEST(XyzMaterials, OneMonsterIsAttachedFromTheDeckATurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_EXTRA, 22984000),
       second = board.Place(me, LOCATION_EXTRA, 22984000);
  Group materials = board.Fill(me, LOCATION_MZONE, 4, {.level = 10});
  Group deck = board.Fill(me, LOCATION_DECK, 2);
  board.SpecialSummon(first)
      .Choose({materials[0], materials[1]})
      .Trigger(first)
      .Choose(deck[0])
      .Resolve();
  board.SpecialSummon(second).Choose({materials[2], materials[3]}).NeverOffering(second).Resolve();
  EXPECT_EQ(first.GetOverlayCount() + second.GetOverlayCount(), 5);
}

TEST(XyzMaterials, GraveyardEffectsAreBarredByASharedAttributeWhileItHasMaterial) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, 22984000, 0);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE});
  auto place = [&](Location location, Attribute attribute) {
    Card monster = board.Place(opponent, location, {.type = TYPE_EFFECT, .attribute = attribute});
    Ignition(monster, location).Register();
    return monster;
  };
  Card sharing = place(LOCATION_GRAVE, ATTRIBUTE_FIRE | ATTRIBUTE_WIND);
  EXPECT_TRUE(board.CanActivate(sharing));
  board.Attach(xyz);
  EXPECT_FALSE(board.CanActivate(sharing));
  EXPECT_TRUE(board.CanActivate(place(LOCATION_GRAVE, ATTRIBUTE_WIND)));
  EXPECT_TRUE(board.CanActivate(place(LOCATION_MZONE, ATTRIBUTE_FIRE)));
}

TEST(XyzMaterials, TheGainCountsTheMaterialsLeftOnBothFields) {
  Board board;
  Card xyz = PlaceXyz(board, 2191144, 1);
  EXPECT_FALSE(board.CanActivate(xyz));
  board.Attach(board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ}));
  board.Activate(xyz).Resolve();
  EXPECT_EQ(xyz.GetAttack(), 2300);
}

TEST(XyzMaterials, ACardTurnedFaceDownMeanwhileGainsNothing) {
  Board board;
  Card xyz = PlaceXyz(board, 2191144, 2);
  board.Activate(xyz)
      .ChooseAny()
      .Meanwhile([&] { Duel::ChangePosition(xyz, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, xyz, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(xyz.GetAttack(), xyz.GetBaseAttack());
}

TEST(XyzMaterials, OneMaterialMayStandInForTheCardAndTheBoostShrinks) {
  Board board;
  Card xyz = PlaceXyz(board, 10002346, 2);
  Card ally = board.Place(me, LOCATION_MZONE);
  EXPECT_EQ(ally.GetAttack(), 1400);
  board.Destroy(opponent, xyz).By(me).Yes().ChooseAny().Resolve();
  EXPECT_EQ(ally.GetDefense(), 1200);
  board.Destroy(opponent, xyz).By(me).No().Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
}

TEST(XyzMaterials, LevelsAndRanksGiveAttackAndEachBattleTakesAMaterial) {
  Board board;
  Card xyz = PlaceXyz(board, 13289758, 1);
  Card ranked = board.Attach(xyz, {.type = TYPE_XYZ, .level = 5});
  board.Attach(xyz, {.type = TYPE_TRAP});
  EXPECT_EQ(xyz.GetAttack(), 600 + 200 * 9);
  EXPECT_FALSE(xyz.GetAttackableTarget().direct);
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 3000}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(xyz, wall).Choose(ranked).Resolve();
  EXPECT_EQ(xyz.GetAttack(), 600 + 200 * 4);
}

// An earlier link's cost banishes one of the summoned monsters and Special Summons it back before
// the Xyz's link is made: that one is a new card, not one of those summoned, and stays; the other
// is destroyed.
TEST(XyzMaterials, TheDinosaurXyzSparesASummonedMonsterThatMovedOnBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, 18511599, 1);
  Card moved = board.Place(opponent, LOCATION_HAND);
  Card stayed = board.Place(opponent, LOCATION_HAND);
  BanishesAndSummonsBackOn(board.Place(opponent, LOCATION_MZONE), EVENT_SPSUMMON_SUCCESS, moved);
  board
      .Do(opponent,
          [&](const Call&) {
            Duel::SpecialSummonStep(moved, opponent);
            Duel::SpecialSummonStep(stayed, opponent);
            Duel::SpecialSummonComplete();
          })
      .Trigger(xyz)
      .Resolve();
  EXPECT_TRUE(moved.IsOnField());
  EXPECT_TRUE(stayed.IsLocation(LOCATION_GRAVE));
}

TEST(XyzMaterials, OnlyWhatTheOpponentSummonedIsDestroyed) {
  Board board;
  Card xyz = PlaceXyz(board, 18511599, 1);
  Group mine = board.Fill(me, LOCATION_HAND, 2);
  Card theirs = board.Place(opponent, LOCATION_HAND);
  board.Destroy(opponent, xyz).Resolve();
  board.SummonByEffect(mine[0]).NeverOffering(xyz).Resolve();
  Card spared = board.Place(opponent, LOCATION_HAND);
  board.SummonByEffect(spared).Decline(xyz).Resolve();
  EXPECT_TRUE(spared.IsOnField());
  board
      .Do(me,
          [&](const Call&) {
            Duel::SpecialSummonStep(mine[1], me);
            Duel::SpecialSummonStep(theirs, opponent);
            Duel::SpecialSummonComplete();
          })
      .Trigger(xyz)
      .Resolve();
  EXPECT_TRUE(mine[1].IsOnField());
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  board.Destroy(opponent, xyz).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
}

TEST(XyzMaterials, TheFireMonsterBanishesAndKeepsWhatItsRemainingMaterialsGive) {
  for (int left = 2; left <= 6; ++left) {
    SCOPED_TRACE(left);
    Board board;
    Card xyz = PlaceXyz(board, 23776077, left + 1);
    Card dead = board.Place(opponent, LOCATION_GRAVE),
         alive = board.Place(opponent, LOCATION_MZONE);
    board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
    board.Activate(xyz).ChooseAny().Offering({dead, alive}).Choose(dead).Resolve();
    EXPECT_TRUE(dead.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(xyz.GetDefense(), 1800 + (left >= 3 ? 200 * left : 0));
    EXPECT_EQ(CanTarget(board, opponent, xyz), left < 4);
    EXPECT_FALSE(board.CanActivate(xyz)) << "a second time in the turn";
    board.Destroy(opponent, xyz).Resolve();
    EXPECT_EQ(xyz.IsOnField(), left == 5);
  }
}

TEST(XyzMaterials, WhatFollowsAKillMayBeDeclined) {
  for (Passcode code : {12615446, 25853045}) {
    SCOPED_TRACE(code);
    Board board;
    Card xyz = PlaceXyz(board, code, 0);
    Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card foe = board.Place(opponent, LOCATION_MZONE);
    board.Attack(xyz, foe).Decline(xyz).Resolve();
    EXPECT_TRUE(spell.IsOnField() && foe.IsLocation(LOCATION_GRAVE));
  }
}

TEST(XyzMaterials, AllMaterialsStandInForTheWaterMonsterWhoseKillDestroysASpell) {
  Board board;
  Card xyz = PlaceXyz(board, 25853045, 3);
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  EXPECT_EQ(xyz.GetAttack(), 2600);
  board.Destroy(opponent, xyz).By(me).Yes().Resolve();
  EXPECT_EQ(xyz.GetAttack(), 2000);
  board.Attack(xyz, board.Place(opponent, LOCATION_MZONE)).Trigger(xyz).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  board.Destroy(opponent, xyz).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
}

TEST(XyzMaterials, TheBoostedMachineAttacksAloneOnceMoreForEachMaterial) {
  Board board;
  Card xyz = PlaceXyz(board, 26096328, 3);
  Group foes = board.Fill(opponent, LOCATION_MZONE, 4, {}, {.position = POS_FACEUP_DEFENSE});
  board.Activate(xyz).ChooseAny().Resolve();
  EXPECT_EQ(xyz.GetAttack(), 5300);
  EXPECT_FALSE(board.CanAttack(board.Place(me, LOCATION_MZONE)));
  EXPECT_EQ(Duel::GetPlayerEffect(me, Code{}).size(), 1u) << "the ban is shown to its player";
  EXPECT_TRUE(Duel::GetPlayerEffect(opponent, Code{}).empty());
  for (int i = 0; i < 3; ++i) board.Attack(xyz, foes[i]).Resolve();
  EXPECT_FALSE(board.CanAttack(xyz));
}

TEST(XyzMaterials, TheMachineTurnedFaceDownGainsNothingButStillHoldsTheOthersBack) {
  Board board;
  Card xyz = PlaceXyz(board, 26096328, 1);
  board.Activate(xyz).Meanwhile([&] { Duel::ChangePosition(xyz, POS_FACEDOWN_DEFENSE); }).Resolve();
  board.ChangePosition(me, xyz, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(xyz.GetAttack(), xyz.GetBaseAttack());
  EXPECT_FALSE(board.CanAttack(board.Place(me, LOCATION_MZONE)));
}

TEST(XyzMaterials, OncePerTurnEffectsWaitForTheNextTurn) {
  for (auto [code, cost] : {std::pair{2191144, 1}, {26096328, 1}, {12615446, 2}}) {
    SCOPED_TRACE(code);
    Board board;
    Card xyz = PlaceXyz(board, code, 4);
    board.Place(opponent, LOCATION_MZONE);
    board.Activate(xyz).ChooseAny(cost).Resolve();
    EXPECT_FALSE(board.CanActivate(xyz));
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(board.CanActivate(xyz));
  }
}

TEST(XyzMaterials, DamageIsDoubledOnlyAgainstAMonsterAndWithoutMaterials) {
  struct Case {
    int materials;
    bool direct;
    int damage;
  };
  for (auto [materials, direct, damage] :
       {Case{0, false, 2800}, {1, false, 1400}, {0, true, 2400}}) {
    Board board;
    Card xyz = PlaceXyz(board, 30128445, materials);
    board.Attack(xyz, direct ? Card() : board.Place(opponent, LOCATION_MZONE)).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - damage);
  }
}

TEST(XyzMaterials, TheDinosaurFetchesABanishedOneAndReturnsForANormalMonster) {
  struct Case {
    bool taken, sealed, gone;
  };
  for (auto [taken, sealed, gone] : {Case{true, false, false},
                                     {true, true, false},
                                     {false, false, false},
                                     {true, false, true}}) {
    Board board;
    Card xyz = PlaceXyz(board, 30128445, 0);
    Card remover = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    Quick(remover, LOCATION_MZONE)
        .SetOperation([xyz](const Call&) { Duel::Remove(xyz, POS_FACEUP, REASON_EFFECT); })
        .Register();
    Card normal = board.Attach(xyz);
    Card dinosaur = board.Place(me, LOCATION_REMOVED, {.race = RACE_DINOSAUR});
    board.Place(me, LOCATION_REMOVED);
    board.Activate(xyz).Resolve();
    EXPECT_TRUE(dinosaur.IsOnField());
    if (sealed) board.Affect(xyz, EFFECT_NECRO_VALLEY);
    Play play = board.Destroy(opponent, xyz);
    if (!taken) {
      play.Decline(xyz).Resolve();
    } else if (gone) {
      play.Trigger(xyz)
          .RespondWhen([&] { return xyz.IsLocation(LOCATION_GRAVE); }, remover)
          .Resolve();
    } else {
      (sealed ? play.Trigger(xyz) : play.Trigger(xyz).Yes()).Resolve();
    }
    EXPECT_EQ(normal.IsLocation(LOCATION_DECK), taken);
    EXPECT_EQ(xyz.IsOnField() && xyz.IsControler(me), taken && !sealed && !gone);
  }
}

TEST(XyzMaterials, TheDinosaurReturnsFromTheGraveyardOnceATurn) {
  Board board;
  Card xyz = PlaceXyz(board, 30128445, 0);
  board.Fill(me, LOCATION_GRAVE, 2);
  board.Destroy(opponent, xyz).Trigger(xyz).ChooseAny().Yes().Resolve();
  EXPECT_TRUE(xyz.IsOnField());
  board.Destroy(opponent, xyz).NeverOffering(xyz).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
}

}  // namespace
