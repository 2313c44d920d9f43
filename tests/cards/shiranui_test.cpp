#include "board.h"

namespace {

constexpr Passcode kCall = 13965201, kSynchro = 26326541, kToken = 26326542;

const Plain kShiranui = {.setcodes = {SET_SHIRANUI}, .race = RACE_ZOMBIE};

// Any Zombie may be discarded, but a Shiranui monster of its name is not summoned; only while the
// opponent controls a monster; afterwards only Zombies can be Special Summoned, even when nothing
// was summoned.
TEST(Shiranui, TheCallTradesAZombieForAShiranuiOfAnotherName) {
  {
    Board board;
    board.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE});
    board.Place(me, LOCATION_DECK, kShiranui);
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kCall)));
  }
  Board board;
  board.Place(opponent, LOCATION_MZONE, Plain{});
  Card call = board.Place(me, LOCATION_HAND, kCall);
  Card zombie = board.Place(me, LOCATION_HAND, {.code = 5001, .race = RACE_ZOMBIE});
  board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
  Card same = board.Place(me, LOCATION_GRAVE,
                          {.code = 5001, .setcodes = {SET_SHIRANUI}, .race = RACE_ZOMBIE});
  Card other = board.Place(me, LOCATION_GRAVE, kShiranui);
  Card deck = board.Place(me, LOCATION_DECK, kShiranui);
  board.Activate(call).Choose({zombie}).Offering({other, deck}).Choose({deck}).Resolve();
  EXPECT_TRUE(zombie.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(deck.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(same.IsLocation(LOCATION_GRAVE));
  board.SummonByEffect(board.Place(me, LOCATION_GRAVE, Plain{})).Resolve();
  board.SummonByEffect(other).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
  board.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE});
  board.Place(me, LOCATION_DECK, kShiranui);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kCall)));
}

TEST(Shiranui, TheCallLocksEvenWithNothingSummoned) {
  Board board;
  board.Place(opponent, LOCATION_MZONE, Plain{});
  Card call = board.Place(me, LOCATION_HAND, kCall);
  board.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE});
  Card target = board.Place(me, LOCATION_DECK, kShiranui);
  board.Activate(call)
      .Meanwhile([&] { Duel::Remove(target, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_GRAVE, Plain{})).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
}

// A face-down Defense Position monster is flipped into Attack Position. The change declares its
// target.
TEST(Shiranui, TheSynchroChangesAPosition) {
  for (auto [from, to] : {std::pair(POS_FACEDOWN_DEFENSE, POS_FACEUP_ATTACK),
                          {POS_FACEUP_ATTACK, POS_FACEUP_DEFENSE},
                          {POS_FACEUP_DEFENSE, POS_FACEUP_ATTACK}}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
    Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = from});
    board.SummonByEffect(synchro)
        .Trigger(synchro)
        .Choose({theirs})
        .Inspect([=] { ExpectDeclared(0, CATEGORY_POSITION, theirs, PLAYER_0); })
        .Resolve();
    EXPECT_EQ(theirs.GetPosition(), to);
  }
}

// Banished from anywhere, it leaves one Shiranui Token, once per turn; and only one Special Summon
// of its name a turn.
TEST(Shiranui, TheSynchroLeavesATokenWhenBanished) {
  Board board;
  Card synchro = board.Place(me, LOCATION_GRAVE, kSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card second = board.Place(me, LOCATION_MZONE, kSynchro);
  // Only a monster with the token's own data may be summoned.
  board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget([](Effect, Card c) {
    return !(c.IsSetCard(SET_SHIRANUI) && c.IsRace(RACE_ZOMBIE) && c.IsAttribute(ATTRIBUTE_FIRE) &&
             c.IsLevel(1) && c.GetAttack() == 0 && c.GetDefense() == 0);
  });
  board.Banish(me, synchro).Trigger(synchro).Resolve();
  Card token = Duel::GetFirstMatchingCard(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kToken); }));
  ASSERT_TRUE(token);
  board.Banish(me, second).NeverOffering(second).Resolve();
}

TEST(Shiranui, TheSynchroDeclaresItsTokenOfNoPlayer) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(opponent, LOCATION_GRAVE, kSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  board.Banish(opponent, synchro)
      .Trigger(synchro)
      .Inspect([] { ExpectDeclaredTokens(1, 1, PLAYER_0, PLAYER_0); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 1);
}

TEST(Shiranui, TheSynchroIsSummonedOnceATurn) {
  Board board;
  Card first = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card second = board.Place(me, LOCATION_EXTRA, kSynchro);
  board.SummonByEffect(first).Decline(first).Resolve();
  board.SummonByEffect(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_EXTRA));
}

// The called Shiranui is chosen at resolution and declared for no player: here it is the
// opponent's.
TEST(Shiranui, TheCalledShiranuiIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_MZONE, Plain{});
  Card call = board.Place(opponent, LOCATION_HAND, kCall);
  Card zombie = board.Place(opponent, LOCATION_HAND, {.code = 5001, .race = RACE_ZOMBIE});
  board.Place(opponent, LOCATION_DECK, kShiranui);
  board.Activate(call)
      .Choose({zombie})
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE);
      })
      .ChooseAny()
      .Resolve();
}

}  // namespace
