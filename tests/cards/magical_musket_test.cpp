#include "board.h"

namespace {

constexpr Passcode kShot = 20745268, kCounter = 29628180;

const Plain kMusketeer = {.setcodes = {SET_MAGICAL_MUSKET}};

// Each card needs a face-up Magical Musket monster of its own player's: not a face-down one, not a
// monster of another set, not the opponent's.
TEST(MagicalMusket, BothNeedAFaceupMusketeerOfTheirOwn) {
  struct Row {
    Player owner;
    Plain monster;
    Position position;
    bool offered;
  };
  for (auto [owner, monster, position, offered] :
       {Row{me, kMusketeer, POS_FACEUP_ATTACK, true},
        Row{me, kMusketeer, POS_FACEDOWN_DEFENSE, false},
        Row{me, Plain{}, POS_FACEUP_ATTACK, false},
        Row{opponent, kMusketeer, POS_FACEUP_ATTACK, false}}) {
    Board board;
    board.Place(owner, LOCATION_MZONE, monster, {.position = position});
    board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_SPELL}, {.position = POS_FACEUP});
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_SZONE, kShot)), offered);
  }
}

TEST(MagicalMusket, TheShotDestroysAFaceupCardOncePerTurnByName) {
  Board board;
  Card musketeer = board.Place(me, LOCATION_MZONE, kMusketeer);
  Card shot = board.Place(me, LOCATION_SZONE, kShot);
  Card facedown =
      board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  Card target = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card watcher = board.PlaceTargetWatcher(opponent);
  // Neither the face-down monster nor the Shot itself is on offer. It declares the destruction.
  board.Activate(shot)
      .Offering({musketeer, target, watcher})
      .Choose({target})
      .Inspect([&] { ExpectDeclared(1, CATEGORY_DESTROY, target, PLAYER_0); })
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(facedown.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // it targets
  board.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kShot)));
}

// The Counter answers the opponent's activation of a card, negating it and destroying the card;
// not a monster effect, not an effect of a card already face-up, not its own player's activations.
TEST(MagicalMusket, TheCounterNegatesOnlyTheOpponentsCardActivations) {
  {
    Board board;
    board.Place(me, LOCATION_MZONE, kMusketeer);
    Card counter = board.Place(me, LOCATION_SZONE, kCounter);
    Card spell = board.Place(opponent, LOCATION_SZONE, kShot);  // any card they activate
    board.Place(opponent, LOCATION_MZONE, kMusketeer);
    Card target = board.Place(me, LOCATION_MZONE, Plain{});
    board.Activate(spell).Choose({target}).Respond(counter).Resolve();
    EXPECT_TRUE(target.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 1);
  }
  {
    Board board;
    board.Place(me, LOCATION_MZONE, kMusketeer);
    Card counter = board.Place(me, LOCATION_SZONE, kCounter);
    Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
    board.Do(me, [](const Call&) {}).NeverOffering(counter).Respond(quick).Resolve();
  }
  {
    Board board;
    board.Place(me, LOCATION_MZONE, kMusketeer);
    Card counter = board.Place(me, LOCATION_SZONE, kCounter);
    Card mine = board.PlaceQuick(me);
    board.Activate(mine).NeverOffering(counter).Resolve();
  }
}

TEST(MagicalMusket, TheCounterIsOncePerTurnByName) {
  Board board;
  board.Place(me, LOCATION_MZONE, kMusketeer);
  Card first = board.Place(me, LOCATION_SZONE, kCounter);
  Card second = board.Place(me, LOCATION_SZONE, kCounter);
  Card a = board.PlaceQuick(opponent), b = board.PlaceQuick(opponent);
  board.Do(me, [](const Call&) {}).Respond(a).Respond(first).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE));
  board.Do(me, [](const Call&) {}).Respond(b).NeverOffering(second).Resolve();
}

}  // namespace
