#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSynchro = 14577226, kTrap = 19362568, kTuner = 20246864, kFusion = 25793414;

const Plain kWindwitch = {.setcodes = {SET_WINDWITCH}, .attribute = ATTRIBUTE_WIND};
const Plain kWind = {.attribute = ATTRIBUTE_WIND, .level = 7};

// The Synchro monster takes WIND non-Tuners only; made with the Tuner of the family, it cannot be
// destroyed by battle. A Synchro that is not WIND gets nothing from the Tuner.
TEST(Windwitch, TheTunerShieldsTheWindSynchroItMakes) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card earth = board.Place(me, LOCATION_MZONE, {.level = 7});
  EXPECT_FALSE(board.CanSpecialSummon(synchro));
  board.SendToGrave(me, earth).Resolve();
  Card wind = board.Place(me, LOCATION_MZONE, kWind);
  board.SpecialSummon(synchro).Choose({tuner, wind}).Resolve();
  ASSERT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
  board.EndTurn().Resolve();
  board.Attack(attacker, synchro).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(synchro.IsHasEffect(EFFECT_INDESTRUCTABLE_BATTLE).GetDescription(),
            aux::SystemString(3000));

  Board other;
  Card dark =
      other.Place(me, LOCATION_EXTRA,
                  {.type = TYPE_EFFECT | TYPE_SYNCHRO, .attribute = ATTRIBUTE_DARK, .level = 8});
  Synchro::AddProcedure(dark);
  Card material = other.Place(me, LOCATION_MZONE, kTuner);
  Card second = other.Place(me, LOCATION_MZONE, {.level = 7});
  other.SpecialSummon(dark).Choose({material, second}).Resolve();
  EXPECT_FALSE(dark.IsHasEffect(EFFECT_INDESTRUCTABLE_BATTLE));
}

// Its rise goes to it while it stays the card that the link holds: taken while the link waits it
// rises, banished and returned it does not. The shield it gives stays with the Synchro when that
// is taken, and is gone once the Synchro has been turned face-down and up.
TEST(Windwitch, TheTunersRiseAndShieldFollowTheCardTheyAreOn) {
  for (auto [way, kept] : {std::pair(kTaken, true), {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(way.what);
    Board board;
    Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
    board.Activate(tuner).Meanwhile([&] { way.befalls(tuner); }).Resolve();
    EXPECT_EQ(tuner.GetLevel(), kept ? 2 : 1);
  }
  for (auto [way, kept] : {std::pair(kTaken, true), {kTurnedFaceDownAndUp, false}}) {
    SCOPED_TRACE(std::string("the Synchro ") + way.what);
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
    Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
    Card wind = board.Place(me, LOCATION_MZONE, kWind);
    board.SpecialSummon(synchro).Choose({tuner, wind}).Resolve();
    ASSERT_TRUE(synchro.IsHasEffect(EFFECT_INDESTRUCTABLE_BATTLE));
    way.befalls(synchro);
    EXPECT_EQ(static_cast<bool>(synchro.IsHasEffect(EFFECT_INDESTRUCTABLE_BATTLE)), kept);
  }
}

// Damage of 200 a Level for a Windwitch in the Graveyard, none once it has left.
TEST(Windwitch, TheSynchroBurnsByAGraveyardLevel) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_WINDWITCH}, .level = 3});
  Card target = board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_WINDWITCH}, .level = 4});
  board.Place(me, LOCATION_GRAVE, {.level = 5});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(synchro, 0).Choose({target}).Respond(watcher).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 800 + 100);  // the watcher saw the target
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(synchro, 0));

  Board gone;
  Card other = gone.Place(me, LOCATION_MZONE, kSynchro);
  Card left = gone.Place(me, LOCATION_GRAVE, {.setcodes = {SET_WINDWITCH}, .level = 3});
  gone.Activate(other, 0)
      .Meanwhile([&] { Duel::Remove(left, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// In the Battle Phase only: a monster of any family from the hand, of a Level not above the
// target's, which cannot attack that turn.
TEST(Windwitch, TheSynchroSummonsByLevelInTheBattlePhase) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card measure = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_WINDWITCH}, .level = 4});
  Card four = board.Place(me, LOCATION_HAND, {.level = 4});
  board.Place(me, LOCATION_HAND, {.level = 5});
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_XYZ, .level = 2});
  EXPECT_FALSE(board.CanActivate(synchro, 1));
  board.ToBattlePhase().Resolve();
  board.Activate(synchro, 1).Choose({measure}).Offering({four}).Choose({four}).Resolve();
  EXPECT_TRUE(four.IsLocation(LOCATION_MZONE) && four.IsControler(me));
  EXPECT_FALSE(board.CanAttack(four));
  board.Place(me, LOCATION_HAND, {.level = 3});
  EXPECT_FALSE(board.CanActivate(synchro, 1));
}

// From the hand only while every monster of mine is a face-up Windwitch, declaring its own summon;
// its Level rises by one each turn, and the rises add up.
TEST(Windwitch, TheTunerJoinsOnlyWindwitchesAndGrows) {
  struct Case {
    std::vector<std::pair<Plain, Position>> field;
    bool offered;
  };
  for (const Case& row :
       {Case{{}, false}, Case{{{kWindwitch, POS_FACEUP_ATTACK}}, true},
        Case{{{kWindwitch, POS_FACEUP_ATTACK}, {kWindwitch, POS_FACEDOWN_DEFENSE}}, false},
        Case{{{kWindwitch, POS_FACEUP_ATTACK}, {kWind, POS_FACEUP_ATTACK}}, false}}) {
    Board board;
    Card tuner = board.Place(me, LOCATION_HAND, kTuner);
    for (auto [plain, position] : row.field)
      board.Place(me, LOCATION_MZONE, plain, {.position = position});
    EXPECT_EQ(board.CanActivate(tuner), row.offered) << row.field.size();
  }
  {
    Board board;
    Card tuner = board.Place(me, LOCATION_HAND, kTuner);
    board.Place(me, LOCATION_MZONE, kWindwitch);
    board.Activate(tuner)
        .Inspect([&] { ExpectDeclared(0, CATEGORY_SPECIAL_SUMMON, tuner, PLAYER_0); })
        .Resolve();
    EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE));
  }
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  board.Activate(tuner).Resolve();
  EXPECT_FALSE(board.CanActivate(tuner));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(tuner).Resolve();
  EXPECT_EQ(tuner.GetLevel(), 3);
  // Turned face-down before it resolves, it rises no more, and has lost its earlier rises.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(tuner)
      .Meanwhile([&] { Duel::ChangePosition(tuner, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(tuner, POS_FACEUP_ATTACK);
  EXPECT_EQ(tuner.GetLevel(), 1);
}

// It becomes a Graveyard monster's original name and gains its effects for the turn.
TEST(Windwitch, TheFusionCopiesAGraveyardMonster) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card copied = board.Place(opponent, LOCATION_GRAVE, kTuner);
  board.Activate(fusion, 0).Choose({copied}).Resolve();
  EXPECT_TRUE(fusion.IsCode(kTuner));
  board.Activate(fusion).Resolve();
  EXPECT_EQ(fusion.GetLevel(), 10);
  board.EndTurn().Resolve();
  EXPECT_TRUE(fusion.IsCode(kFusion));

  Board hidden;
  Card flipped = hidden.Place(me, LOCATION_MZONE, kFusion);
  Card target = hidden.Place(me, LOCATION_GRAVE, kTuner);
  hidden.Activate(flipped, 0)
      .Choose({target})
      .Meanwhile([&] { Duel::ChangePosition(flipped, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(flipped, POS_FACEUP_ATTACK);
  EXPECT_TRUE(flipped.IsCode(kFusion));
}

// Destroyed by the opponent it revives the Synchro and a low Windwitch together; not when its own
// controller destroyed it, nor when only one monster may be summoned at a time.
TEST(Windwitch, TheFusionRevivesTwoWhenTheOpponentDestroysIt) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card synchro = board.Place(me, LOCATION_GRAVE, kSynchro);
  Card low = board.Place(me, LOCATION_GRAVE, kTuner);
  board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_WINDWITCH}, .level = 5});
  Card after = board.Place(opponent, LOCATION_HAND);
  board.DestroyAmidEffect(opponent, fusion, after)
      .Trigger(fusion)
      .Choose({synchro})
      .Choose({low})
      .Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE) && low.IsLocation(LOCATION_MZONE));
  Card second = board.Place(me, LOCATION_MZONE, kFusion);
  board.Place(me, LOCATION_GRAVE, kSynchro);
  board.Place(me, LOCATION_GRAVE, kTuner);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();

  for (bool spirit : {false, true}) {
    Board other;
    Card f = other.Place(me, LOCATION_MZONE, kFusion);
    other.Place(me, LOCATION_GRAVE, kSynchro);
    other.Place(me, LOCATION_GRAVE, kTuner);
    if (spirit) {
      other.Affect(me, CARD_BLUEEYES_SPIRIT);
      other.Destroy(opponent, f).NeverOffering(f).Resolve();
    } else {
      other.Destroy(me, f).NeverOffering(f).Resolve();
    }
  }
}

// Who destroyed the Fusion monster is read as it was destroyed, against the player whose Graveyard
// it reached: one the opponent had taken and destroyed themselves still revives two for you, one
// that you destroyed while they held it does not.
TEST(Windwitch, TheFusionTakenByTheOpponentRevivesOnlyWhenTheyDestroyIt) {
  for (Player by : {opponent, me}) {
    SCOPED_TRACE(by == opponent ? "destroyed by the opponent" : "destroyed by me");
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
    Card synchro = board.Place(me, LOCATION_GRAVE, kSynchro);
    Card low = board.Place(me, LOCATION_GRAVE, kTuner);
    Undergo(fusion, Disturbance::kTaken);
    ASSERT_TRUE(fusion.IsControler(opponent));
    if (by == opponent) {
      board.Destroy(opponent, fusion)
          .Trigger(fusion)
          .By(me)
          .Choose({synchro})
          .Choose({low})
          .Resolve();
      EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE) && synchro.IsControler(me));
      EXPECT_TRUE(low.IsLocation(LOCATION_MZONE) && low.IsControler(me));
    } else {
      board.Destroy(me, fusion).NeverOffering(fusion).Resolve();
      EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE) && low.IsLocation(LOCATION_GRAVE));
    }
    EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE) && fusion.IsControler(me));
  }
}

TEST(Windwitch, TheTrapRevivesInDefensePosition) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card revived = board.Place(me, LOCATION_GRAVE, kWindwitch);
  board.Place(me, LOCATION_GRAVE, Plain{});
  board.Activate(trap, 0).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE) && revived.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(board.WasHinted(HINT_OPSELECTED, aux::Stringid(kTrap, 0)));
  Card second = board.Place(me, LOCATION_SZONE, kTrap);
  EXPECT_FALSE(board.CanActivate(second, 0));

  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card quick = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  board.Activate(tuner).Respond(quick).NeverOffering(second).Resolve();

  // With every Main Monster Zone of mine taken it cannot revive.
  Board full;
  Card blocked = full.Place(me, LOCATION_SZONE, kTrap);
  full.Place(me, LOCATION_GRAVE, kWindwitch);
  full.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(full.CanActivate(blocked, 0));
}

// It negates the opponent's response to a Windwitch monster's effect of mine, and nothing else.
TEST(Windwitch, TheTrapNegatesAResponseToAWindwitch) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card quick = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  board.Activate(tuner).Respond(quick).Respond(trap, 1).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_EQ(tuner.GetLevel(), 2);

  Board first;
  Card other = first.Place(me, LOCATION_SZONE, kTrap);
  Card opening = first.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  first.Place(me, LOCATION_MZONE, kTuner);
  first.Activate(opening).NeverOffering(other).Resolve();

  Board plain;
  Card third = plain.Place(me, LOCATION_SZONE, kTrap);
  Card mine = plain.PlaceQuick(me, TYPE_MONSTER);
  Card answer = plain.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  plain.Activate(mine).Respond(answer).NeverOffering(third).Resolve();
}

}  // namespace
