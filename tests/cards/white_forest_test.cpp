#include "board.h"

namespace {

constexpr Passcode kSynchro = 14307929, kDrawer = 24779554, kCaller = 25592142;

const Plain kTrap = {.type = TYPE_TRAP};
const Plain kTuner = {.type = TYPE_EFFECT | TYPE_TUNER, .level = 4};
const Plain kTunerSynchro = {.type = TYPE_EFFECT | TYPE_SYNCHRO | TYPE_TUNER, .level = 4};
const Plain kForestSynchro = {
    .type = TYPE_EFFECT | TYPE_SYNCHRO, .setcodes = {SET_WHITE_FOREST}, .level = 6};

// Synchro Summoned with a Tuner Synchro Monster it may recover a Spell or Trap; with a plain Tuner
// it is not offered.
TEST(WhiteForest, TheSynchroRecoversAfterATunerSynchroMaterial) {
  for (bool tuner_synchro : {true, false}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
    Card tuner = board.Place(me, LOCATION_MZONE, tuner_synchro ? kTunerSynchro : kTuner);
    Card other = board.Place(me, LOCATION_MZONE, Plain{});
    Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
    Card watcher = board.PlaceTargetWatcher(opponent);
    Play play = board.SpecialSummon(synchro).Choose({tuner, other});
    if (tuner_synchro) {
      play.Trigger(synchro)
          .Choose({trap})
          .Inspect([&] { ExpectDeclared(0, CATEGORY_TOHAND, trap, PLAYER_0); })
          .Respond(watcher)
          .Resolve();
      EXPECT_EQ(Duel::GetLP(opponent), 8100);  // it targets
      // A second copy summoned the same way this turn is offered nothing.
      Card second = board.Place(me, LOCATION_EXTRA, kSynchro);
      Card tuner2 = board.Place(me, LOCATION_MZONE, kTunerSynchro);
      Card other2 = board.Place(me, LOCATION_MZONE, Plain{});
      board.Place(me, LOCATION_GRAVE, kTrap);
      board.SpecialSummon(second).Choose({tuner2, other2}).NeverOffering(second).Resolve();
    } else {
      play.NeverOffering(synchro).Resolve();
    }
    EXPECT_EQ(trap.IsLocation(LOCATION_HAND), tuner_synchro);
  }
}

// An effect that only treats it as Synchro Summoned brings no materials, and the Tuner Synchro of
// an earlier life is not the new card's.
TEST(WhiteForest, TheSynchroSummonedWithoutMaterialsRecoversNothing) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = board.Place(me, LOCATION_MZONE, kTunerSynchro);
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_GRAVE, kTrap);
  board.SpecialSummon(synchro).Choose({tuner, other}).Decline(synchro).Resolve();
  board.Do(me, [&](const Call&) { Duel::SendtoDeck(synchro, SEQ_DECKTOP, REASON_EFFECT); })
      .Resolve();
  board.SummonByEffect(synchro, {.type = SUMMON_TYPE_SYNCHRO, .ignore_revive_limit = true})
      .NeverOffering(synchro)
      .Resolve();
  EXPECT_TRUE(synchro.IsSynchroSummoned());
}

// It answers the opponent's activation by paying with a Spell or Trap and summoning a Tuner
// Synchro Monster of Level 7 or lower.
TEST(WhiteForest, TheSynchroAnswersTheOpponentWithATunerSynchro) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card paid = board.Place(me, LOCATION_HAND, kTrap);
  Card wanted = board.Place(me, LOCATION_REMOVED, kTunerSynchro);
  board.Place(me, LOCATION_EXTRA,
              Plain{.type = TYPE_EFFECT | TYPE_SYNCHRO | TYPE_TUNER, .level = 8});
  board.Place(me, LOCATION_GRAVE, Plain{.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 4});
  Card quick = board.PlaceQuick(opponent);
  board.Activate(quick).Respond(synchro).Resolve();
  EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  Card again = board.PlaceQuick(opponent);
  board.Place(me, LOCATION_HAND, kTrap);
  board.Place(me, LOCATION_GRAVE, kTunerSynchro);
  board.Activate(again).NeverOffering(synchro).Resolve();

  Board mine;
  Card own = mine.Place(me, LOCATION_MZONE, kSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  mine.Place(me, LOCATION_HAND, kTrap);
  mine.Place(me, LOCATION_GRAVE, kTunerSynchro);
  mine.Activate(mine.PlaceQuick(me)).NeverOffering(own).Resolve();
}

// With no zone left for any of them it cannot pay; with the one gone at resolution, nothing comes.
TEST(WhiteForest, TheSynchroNeedsRoomAndChoosesAnew) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  board.Place(me, LOCATION_HAND, kTrap);
  board.Place(me, LOCATION_GRAVE, kTunerSynchro);
  board.Fill(me, LOCATION_MZONE, 4);
  board.Activate(board.PlaceQuick(opponent)).NeverOffering(synchro).Resolve();

  Board gone({.turn_player = opponent});
  Card other = gone.Place(me, LOCATION_MZONE, kSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  gone.Place(me, LOCATION_HAND, kTrap);
  Card lost = gone.Place(me, LOCATION_GRAVE, kTunerSynchro);
  gone.Activate(gone.PlaceQuick(opponent))
      .Respond(other)
      .Meanwhile([&] { gone.Fill(me, LOCATION_MZONE, 4); })
      .Resolve();
  EXPECT_TRUE(lost.IsLocation(LOCATION_GRAVE));
}

// It declares its summon of itself, and its draw as 1 card for me.
TEST(WhiteForest, TheDrawerComesOutBesideAWhiteForestAndDraws) {
  Board board;
  Card drawer = board.Place(me, LOCATION_HAND, kDrawer);
  EXPECT_FALSE(board.CanActivate(drawer));
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_WHITE_FOREST}});
  board.Activate(drawer)
      .Inspect([&] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, drawer, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(drawer.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDrawer)));
  Card paid = board.Place(me, LOCATION_SZONE, kTrap);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(drawer)
      .Inspect([] {
        std::optional<OperationInfo> draw = Duel::GetOperationInfo(1, CATEGORY_DRAW);
        ASSERT_TRUE(draw.has_value());
        EXPECT_EQ(draw->count, 0);
        EXPECT_EQ(draw->player, me);
        EXPECT_EQ(draw->param, 1);
        EXPECT_EQ(Duel::GetChainInfo(1).target_player, me);
        EXPECT_EQ(Duel::GetChainInfo(1).target_param, 1);
      })
      .Resolve();
  EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
}

// It returns a White Forest Synchro from a full field and comes back with its effects negated.
TEST(WhiteForest, TheDrawerRevivesForAWhiteForestSynchroReturned) {
  Board board;
  Card drawer = board.Place(me, LOCATION_GRAVE, kDrawer);
  Card synchro = board.Place(me, LOCATION_MZONE, kForestSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  Group others = board.Fill(me, LOCATION_MZONE, 4);
  board.Place(me, LOCATION_GRAVE, Plain{.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 6});
  board.Place(me, LOCATION_GRAVE, kForestSynchro);
  board.Activate(drawer, 2).Choose({synchro}).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(drawer.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(drawer.IsDisabled());
  // Once a turn, whichever copy.
  board.Destroy(opponent, others[0]).Resolve();
  Card copy = board.Place(me, LOCATION_GRAVE, kDrawer);
  EXPECT_FALSE(board.CanActivate(copy, 2));
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(copy, 2));

  // It stays in the Graveyard when it has left it before the effect resolves.
  Board banished;
  Card gone = banished.Place(me, LOCATION_GRAVE, kDrawer);
  banished.Place(me, LOCATION_MZONE, kForestSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  banished.Activate(gone, 2)
      .Meanwhile([&] { Duel::Remove(gone, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(gone.IsLocation(LOCATION_REMOVED));

  Board left;
  Card other = left.Place(me, LOCATION_GRAVE, kDrawer);
  Card target = left.Place(me, LOCATION_MZONE, kForestSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  left.Activate(other, 2)
      .Meanwhile([&] { Duel::Remove(target, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
}

TEST(WhiteForest, TheCallerSummonsALightSpellcasterTunerFromTheDeck) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card paid = board.Place(me, LOCATION_HAND, kTrap);
  Card tuner = board.Place(
      me, LOCATION_DECK,
      {.type = TYPE_EFFECT | TYPE_TUNER, .attribute = ATTRIBUTE_LIGHT, .race = RACE_SPELLCASTER});
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_SPELLCASTER});
  board.Place(me, LOCATION_DECK,
              {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_LIGHT, .race = RACE_SPELLCASTER});
  board.Activate(caller, 0)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE));
}

TEST(WhiteForest, TheCallerSummonsNothingWithoutAZoneLeft) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card paid = board.Place(me, LOCATION_HAND, kTrap);
  Card tuner = board.Place(
      me, LOCATION_DECK,
      {.type = TYPE_EFFECT | TYPE_TUNER, .attribute = ATTRIBUTE_LIGHT, .race = RACE_SPELLCASTER});
  board.Fill(me, LOCATION_MZONE, 3);
  board.Activate(caller, 0).Meanwhile([&] { board.Place(me, LOCATION_MZONE, Plain{}); }).Resolve();
  EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(tuner.IsLocation(LOCATION_DECK));
}

// In the Graveyard it answers a Spell or Trap paid for a monster's activated effect.
TEST(WhiteForest, TheCallerRevivesForASpellOrTrapPaidForAMonsterEffect) {
  Board board;
  // Laid straight into the Graveyard it would seem to arrive with the cost.
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  board.Destroy(opponent, caller).Resolve();
  Card monster = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Ignition(monster, LOCATION_MZONE)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND, &Card::IsSpellTrap)))
      .Does(action::Recover(100))
      .Register();
  board.Place(me, LOCATION_HAND, kTrap);
  board.Activate(monster)
      .Trigger(caller)
      .Inspect([&] { ExpectDeclared(0, CATEGORY_SPECIAL_SUMMON, caller, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));

  Board spell;
  Card other = spell.Place(me, LOCATION_MZONE, kCaller);
  spell.Destroy(opponent, other).Resolve();
  Card card = spell.PlaceQuick(me, TYPE_SPELL);
  card.GetActivateEffect().SetCost(Cost::ToGrave(Yours(LOCATION_HAND, &Card::IsSpellTrap)));
  spell.Place(me, LOCATION_HAND, kTrap);
  spell.Activate(card).NeverOffering(other).Resolve();
}

// The Synchro's Tuner Synchro is chosen at resolution and declared for no player: here its user is
// the opponent.
TEST(WhiteForest, TheSynchrosSummonIsDeclaredForNoPlayer) {
  Board board;
  Card synchro = board.Place(opponent, LOCATION_MZONE, kSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  board.Place(opponent, LOCATION_HAND, kTrap);
  Card wanted = board.Place(opponent, LOCATION_REMOVED, kTunerSynchro);
  board.Activate(board.PlaceQuick(me))
      .Respond(synchro)
      .Inspect([] {
        ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                           LOCATION_EXTRA | LOCATION_GRAVE | LOCATION_REMOVED);
      })
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
}

}  // namespace
