#include "board.h"

namespace {

constexpr Passcode kDrawSpell = 20618850, kFusion = 28373620, kBanisher = 29595202,
                   kNegateSpell = 30430448;

const Plain kRunickMonster = {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_FUSION,
                              .setcodes = {SET_RUNICK}};
const Plain kRunickSpell = {.type = TYPE_SPELL, .setcodes = {SET_RUNICK}};

int Banished(Player player) { return Duel::GetFieldGroupCount(player, LOCATION_REMOVED); }

// ---- The Quick-Play Spells

// The opponent draws, then the next 4 of the opponent's Deck are banished; with only 4 left the own
// effect is not offered, and only the summon from the Extra Deck is.
TEST(Runick, TheDrawSpellNeedsMoreThanFourCardsInTheOpposingDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDrawSpell);
  int hand = Duel::GetFieldGroupCount(opponent, LOCATION_HAND);
  board.Activate(spell).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), hand + 1);
  EXPECT_EQ(Banished(opponent), 4);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_DECK), 0);
  EXPECT_TRUE(Duel::IsPlayerAffectedByEffect(me, EFFECT_SKIP_BP));
  // Once per turn by name, and as an oath.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDrawSpell)));

  Board short_deck({.deck = 4});
  Card other = short_deck.Place(me, LOCATION_HAND, kDrawSpell);
  EXPECT_FALSE(short_deck.CanActivate(other));
  Card monster = short_deck.Place(me, LOCATION_EXTRA, kRunickMonster);
  short_deck.Activate(other).Resolve();
  EXPECT_TRUE(monster.IsInExtraMZone());
  EXPECT_EQ(Banished(opponent), 0);
}

TEST(Runick, TheNegatingSpellNegatesAnOpposingEffectMonsterThenBanishesThree) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kNegateSpell);
  Card effect = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(spell).Offering({effect}).Choose({effect}).Respond(watcher).Resolve();
  EXPECT_TRUE(effect.IsDisabled());
  EXPECT_EQ(Banished(opponent), 3);
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  board.EndTurn().Resolve();
  EXPECT_FALSE(effect.IsDisabled());
}

// A target that is negated, immune or face-down by resolution banishes nothing, but the Battle
// Phase is skipped all the same.
TEST(Runick, TheNegatingSpellBanishesNothingWhenItsTargetEscapes) {
  for (std::string how : {"negated", "immune", "face-down"}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kNegateSpell);
    Card effect = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
    board.Activate(spell)
        .Meanwhile([&] {
          if (how == "negated") board.Affect(effect, EFFECT_DISABLE);
          if (how == "immune") board.Affect(effect, EFFECT_IMMUNE_EFFECT, 1);
          if (how == "face-down") Duel::ChangePosition(effect, POS_FACEDOWN_DEFENSE);
        })
        .Resolve();
    EXPECT_EQ(Banished(opponent), 0) << how;
    EXPECT_TRUE(Duel::IsPlayerAffectedByEffect(me, EFFECT_SKIP_BP)) << how;
  }
}

// ---- The Continuous Spell

// Every Quick-Play Spell activation that resolves, the opponent's too, banishes the opponent's top
// card; a Normal Spell, or a Quick-Play Spell's effect that is not its activation, does not.
TEST(Runick, TheBanisherAnswersEveryQuickPlayActivation) {
  Board board;
  Card banisher = board.Place(me, LOCATION_SZONE, kBanisher, {.position = POS_FACEUP});
  board.Activate(board.PlaceQuick(me, TYPE_SPELL))
      .Inspect([] {})
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_REMOVE, 1, opponent, LOCATION_DECK); })
      .Resolve();
  EXPECT_EQ(Banished(opponent), 1);
  EXPECT_EQ(Banished(me), 0);
  board.Activate(board.PlaceQuick(opponent, TYPE_SPELL)).Resolve();
  EXPECT_EQ(Banished(opponent), 2);

  Card normal = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(normal).Register();
  Card quick_in_grave = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_QUICKPLAY});
  Ignition(quick_in_grave, LOCATION_GRAVE).Register();
  for (Card other : {normal, quick_in_grave}) {
    board.Activate(other).NeverOffering(banisher).Resolve();
  }
  EXPECT_EQ(Banished(opponent), 2);
  // Only one face-up on its controller's side.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kBanisher)));
}

TEST(Runick, TheBanisherAndTheSpellsBanishTogether) {
  Board board({.deck = 8});
  board.Place(me, LOCATION_SZONE, kBanisher, {.position = POS_FACEUP});
  board.Activate(board.Place(me, LOCATION_HAND, kDrawSpell)).Resolve();
  EXPECT_EQ(Banished(opponent), 5);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_DECK), 2);
}

// ---- The Fusion monster

TEST(Runick, TheFusionTakesBackARunickSpellThatIsNoQuickPlay) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Fusion::RegisterSummonEff(spell);
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Group materials = board.Fill(me, LOCATION_HAND, 2, kRunickMonster);
  Card wanted = board.Place(me, LOCATION_GRAVE, kRunickSpell);
  board.Place(me, LOCATION_GRAVE, kDrawSpell);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.Place(opponent, LOCATION_GRAVE, kRunickSpell);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(spell)
      .Choose({fusion})
      .Choose(materials)
      .Trigger(fusion)
      .Offering({wanted})
      .Choose({wanted})
      .Inspect(
          [] { EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_TOHAND)->places(), LOCATION_GRAVE); })
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // it targets
  EXPECT_FALSE(board.WasShown(wanted, opponent));

  // Summoned from the Extra Deck amid an effect, it still takes a Spell back.
  Board amid;
  Card summoned = amid.Place(me, LOCATION_EXTRA, kFusion);
  Card later = amid.Place(me, LOCATION_GRAVE, kRunickSpell);
  Card after = amid.Place(me, LOCATION_HAND);
  amid.SummonAmidEffect(summoned, after, {.ignore_revive_limit = true})
      .Trigger(summoned)
      .Choose({later})
      .Resolve();
  EXPECT_TRUE(later.IsLocation(LOCATION_HAND));

  // Special Summoned from the Graveyard, it takes nothing back.
  Board grave;
  Card revived = grave.Place(me, LOCATION_GRAVE, kFusion);
  grave.Place(me, LOCATION_GRAVE, kRunickSpell);
  grave.SummonByEffect(revived, {.ignore_revive_limit = true}).NeverOffering(revived).Resolve();
}

TEST(Runick, TheFusionSurvivesEffectsAndAvengesItsBattleDestruction) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  board.Destroy(opponent, fusion).Resolve();
  EXPECT_TRUE(fusion.IsOnField());

  Board battle({.turn_player = opponent});
  Card defender = battle.Place(me, LOCATION_MZONE, kFusion);
  Card attacker = battle.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card own = battle.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  battle.Attack(attacker, defender)
      .Trigger(defender)
      .Offering({attacker, own})
      .Choose({own})
      .Resolve();
  EXPECT_TRUE(own.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(attacker.IsOnField());
}

}  // namespace
