/*
 * Runs a draw Spell and three Assault Mode monsters through scripted games on the Board helper.
 * Plays name the expected triggers and choices in order, Meanwhile alters the field while a link
 * waits, and the checks after Resolve compare locations, counters, attack and LP. Many expected
 * numbers are written as sums, so a change to the starting Deck or LP shows up in them.
 */
#include "board.h"

namespace {

constexpr Passcode kDraw = 29863101, kCounters = 14553285, kCountersBase = 31924889,
                   kZombies = 1764972, kZombiesBase = 6021033, kWarrior = 23219323;
const Plain kAssault = {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_ASSAULT_MODE}};

TEST(AssaultMode, TheDrawShufflesAnAssaultModeCardBackForTwoCards) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDraw);
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(spell));
  Card assault = board.Place(me, LOCATION_HAND, kAssault);
  board.Place(me, LOCATION_HAND, kAssault);
  board.Activate(spell).Choose(assault).Resolve();
  EXPECT_TRUE(board.WasShown(assault, opponent));
  // Four cards were in hand; the Spell and the returned monster leave and two are drawn, which
  // makes 4 again. Only totals are checked because the shuffled monster may itself be drawn.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 4);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 5 + 1 - 2);
}

TEST(AssaultMode, TheDrawNeedsTwoCardsToDraw) {
  // Returning the monster would bring the Deck to two cards, but the activation looks at the Deck
  // as it stands, with one.
  Board board({.deck = 1});
  Card spell = board.Place(me, LOCATION_HAND, kDraw);
  board.Place(me, LOCATION_HAND, kAssault);
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(AssaultMode, TheCounterMonsterSpendsItsCountersToClearTheOpponentsField) {
  Board board;
  Card assault = board.Place(me, LOCATION_HAND, kCounters);
  EXPECT_FALSE(board.CanSummon(assault));
  Card monster = board.Place(opponent, LOCATION_MZONE);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  // The counters are placed by a mandatory trigger, so the summon expects Forced and not an
  // optional offer.
  board.SummonByEffect(assault, {.ignore_revive_limit = true})
      .Forced(assault)
      .Inspect([&] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_COUNTER);
        // A failed ASSERT leaves the lambda at once, which keeps the lines below from reading an
        // empty optional.
        ASSERT_TRUE(info && info->cards.IsContains(assault));
        EXPECT_EQ(info->count, 2);
        EXPECT_EQ(info->player, me);
        EXPECT_EQ(info->param, COUNTER_SPELL);
      })
      .Resolve();
  EXPECT_EQ(assault.GetCounter(COUNTER_SPELL), 2);
  // Two counters give 4000 and none give 2000, so each is worth 1000 attack. The activation below
  // spends both.
  EXPECT_EQ(assault.GetAttack(), 4000);
  board.Activate(assault).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE) && trap.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(assault.GetAttack(), 2000);
  // A new opposing monster gives the effect something to destroy, so the refusal is not for want
  // of a target.
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(assault));
}

TEST(AssaultMode, DestroyedOnTheFieldTheyBringBackTheMonsterTheyStandFor) {
  for (auto [assault_code, base_code] :
       {std::pair(kCounters, kCountersBase), std::pair(kZombies, kZombiesBase)}) {
    SCOPED_TRACE(assault_code);
    {
      Board board;
      Card assault = board.Place(me, LOCATION_MZONE, assault_code);
      Card base = board.Place(me, LOCATION_GRAVE, base_code);
      // The other pair's base monster lies in the same Graveyard. No choice is scripted, so only
      // the matching base may qualify.
      board.Place(me, LOCATION_GRAVE, kCountersBase == base_code ? kZombiesBase : kCountersBase);
      board.Destroy(opponent, assault).Trigger(assault).Resolve();
      EXPECT_TRUE(base.IsOnField());
    }
    // The base monster is waiting in the Graveyard here too, but a card destroyed in the hand was
    // not on the field, so nothing is offered.
    Board board;
    Card assault = board.Place(me, LOCATION_HAND, assault_code);
    board.Place(me, LOCATION_GRAVE, base_code);
    board.Destroy(opponent, assault).NeverOffering(assault).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
  }
}

TEST(AssaultMode, TheZombieAssaultComesOnlyByIgnoringConditionsAndRaisesZombiesTillTheEnd) {
  Board board;
  Card assault = board.Place(me, LOCATION_HAND, kZombies);
  Card mine = board.Place(me, LOCATION_GRAVE, {.race = RACE_ZOMBIE});
  Card theirs = board.Place(opponent, LOCATION_GRAVE, {.race = RACE_ZOMBIE});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR});
  // All five of the opponent's Main Monster Zones are full, so the Zombie from their Graveyard has
  // to come to the activating player's side.
  board.Fill(opponent, LOCATION_MZONE, 5);
  // An ordinary Special Summon by effect returns 0; only ignoring the conditions, as below, brings
  // the monster out.
  board.Do(me, [&](const Call&) { EXPECT_EQ(Duel::SpecialSummon(assault, me), 0); }).Resolve();
  board.SummonByEffect(assault, {.ignore_conditions = true})
      .Forced(assault)
      .Choose({mine, theirs})
      .Resolve();
  EXPECT_TRUE(mine.IsControler(me) && mine.IsOnField() && theirs.IsControler(me));
  EXPECT_TRUE(mine.IsDisabled() && theirs.IsDisabled());
  board.EndTurn().Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(assault.IsOnField());
}

TEST(AssaultMode, TheZombieAssaultSummonsNothingWhenTheTargetsNoLongerFit) {
  Board board;
  Card assault = board.Place(me, LOCATION_HAND, kZombies);
  Group zombies = board.Fill(me, LOCATION_GRAVE, 3, {.race = RACE_ZOMBIE});
  // This monster and the assault monster leave three free zones, just enough for three targets.
  // The summon made meanwhile cuts that to two, and the effect then raises none of them instead of
  // a part, so the field ends at 3.
  board.Fill(me, LOCATION_MZONE, 1);
  board.SummonByEffect(assault, {.ignore_conditions = true})
      .Forced(assault)
      .Choose(zombies)
      .Meanwhile([&] { Duel::SpecialSummon(board.Place(me, LOCATION_HAND), me); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 3);
}

TEST(AssaultMode, TheZombieAssaultRaisesOneAtATimeUnderTheSpirit) {
  Board board;
  Card assault = board.Place(me, LOCATION_HAND, kZombies);
  Card first = board.Place(me, LOCATION_GRAVE, {.race = RACE_ZOMBIE});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_ZOMBIE});
  // Under this effect a player may not Special Summon several monsters at once, so one Zombie is
  // chosen although two are available.
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  // The ban falls on the opponent alone and must not hinder a summon made by the other player.
  board.Affect(opponent, EFFECT_CANNOT_SPECIAL_SUMMON);
  board.SummonByEffect(assault, {.ignore_conditions = true})
      .Forced(assault)
      .Choose(first)
      .Resolve();
  EXPECT_TRUE(first.IsOnField());
}

TEST(AssaultMode, TheWarriorAssaultGrowsDoublesAndShrugsOffTheOpponentsMonsterEffects) {
  Board board;
  Card assault = board.Place(me, LOCATION_MZONE, kWarrior);
  board.Place(me, LOCATION_MZONE, kCounters);
  board.Place(me, LOCATION_MZONE, kCounters, {.position = POS_FACEDOWN_DEFENSE});
  // The 2000 gained equals the attack of one kCounters monster without counters; the other copy is
  // face-down.
  EXPECT_EQ(assault.GetAttack(), 2500 + 2000);
  board
      .Do(
          opponent, [&](const Call&) { Duel::Destroy(assault, REASON_EFFECT); }, TYPE_MONSTER)
      .Resolve();
  EXPECT_TRUE(assault.IsOnField());
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 4000});
  board.Attack(assault, defender).Resolve();
  // The battle is 4500 against 4000. The difference of 500 is doubled to 1000.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1000);
  // Two turn ends bring the turn back to the attacker. With the defender gone the attack is
  // direct, and its 4500 damage is not doubled.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Attack(assault).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000 - 4500);
}

TEST(AssaultMode, TheWarriorAssaultReturnsItsWarriorAndMaySummonItAsIfBySynchro) {
  for (bool summon : {true, false}) {
    Board board;
    Card assault = board.Place(me, LOCATION_MZONE, kWarrior);
    Card warrior = board.Place(me, LOCATION_GRAVE, CARD_JUNK_WARRIOR);
    board.Place(me, LOCATION_GRAVE, CARD_JUNK_WARRIOR);
    Card watcher = board.PlaceTargetWatcher(opponent);
    // The opponent's watcher answers the targeting, so By(me) must return the script to the player
    // who decides on the summon. Either answer puts the warrior in the Extra Deck first; declining
    // leaves it there.
    Play play =
        board.Destroy(opponent, assault).Trigger(assault).Choose(warrior).Respond(watcher).By(me);
    (summon ? play.Yes() : play.No()).Resolve();
    EXPECT_EQ(warrior.IsSynchroSummoned(), summon);
    EXPECT_TRUE(warrior.IsLocation(summon ? LOCATION_MZONE : LOCATION_EXTRA));
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
  }
  Board board;
  Card assault = board.Place(me, LOCATION_MZONE, kWarrior);
  Card warrior = board.Place(me, LOCATION_GRAVE, CARD_JUNK_WARRIOR);
  // The Extra Monster Zone and four other monsters leave only the zone the destroyed monster
  // vacates. The summon made meanwhile takes it, so the warrior goes back to the Extra Deck and no
  // question is asked.
  board.Place(me, LOCATION_EMZONE);
  board.Fill(me, LOCATION_MZONE, 4);
  board.Destroy(opponent, assault)
      .Trigger(assault)
      .Meanwhile([&] { Duel::SpecialSummon(board.Place(me, LOCATION_HAND), me); })
      .Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_EXTRA));
}

TEST(AssaultMode, TheCounterMonsterGetsNoCountersOnceItHasLeft) {
  Board board;
  Card assault = board.Place(me, LOCATION_HAND, kCounters);
  // The trigger is already on the chain when its monster returns to the hand, so it still resolves
  // but must place nothing.
  board.SummonByEffect(assault, {.ignore_revive_limit = true})
      .Forced(assault)
      .Meanwhile([&] { Duel::SendtoHand(assault, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(assault.GetCounter(COUNTER_SPELL), 0);
}

}  // namespace
