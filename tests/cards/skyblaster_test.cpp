#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kBlaster = 12958919, kToken = 12958920;

// As many Tokens as monsters are there, up to the free zones, one at a time under
// CARD_BLUEEYES_SPIRIT; each after the first is asked for.
TEST(Skyblaster, TokensUpToTheMonstersYouControl) {
  struct Case {
    int others;
    bool spirit;
    std::vector<bool> answers;  // to "another one?"
    int tokens;
  } cases[] = {{0, false, {}, 1}, {2, false, {true}, 2}, {2, false, {false}, 1}, {1, true, {}, 1}};
  for (const Case& c : cases) {
    Board board;
    if (c.spirit) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    Card blaster = board.Place(me, LOCATION_HAND, kBlaster);
    board.Fill(me, LOCATION_MZONE, c.others);
    Play play = board.Summon(blaster).Trigger(blaster);
    for (bool yes : c.answers) (void)(yes ? play.Yes() : play.No());
    play.Resolve();
    Group tokens = Duel::GetMatchingGroup(
        Own(me, LOCATION_MZONE).Where([](Card t) { return t.IsCode(kToken); }));
    EXPECT_EQ(tokens.size(), c.tokens) << &c - cases;
  }
}

TEST(Skyblaster, TheTokensAreDeclaredOfNoPlayerAndTheirSummonOfThePlayer) {
  Board board({.turn_player = opponent});
  Card blaster = board.Place(opponent, LOCATION_HAND, kBlaster);
  board.Summon(blaster)
      .Trigger(blaster)
      .Inspect([] { ExpectDeclaredTokens(1, 1, PLAYER_0, opponent); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 2);
}

// Under a lock on all but a monster of the Token's own data, the Tokens still come.
TEST(Skyblaster, TheTokensAreSkyblasterFiendsOnAFlipSummonToo) {
  Board board;
  Card blaster = board.Place(me, LOCATION_MZONE, kBlaster, {.position = POS_FACEDOWN_DEFENSE});
  PlayerEffect(blaster, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget(aux::TargetBoolFunction([](Card c) {
        return !(c.IsSetCard(SET_SKYBLASTER) && c.IsAttribute(ATTRIBUTE_DARK) &&
                 c.IsRace(RACE_FIEND) && c.IsLevel(4) && c.IsAttack(500) && c.IsDefense(500));
      }))
      .RegisterFor(me);
  board.Reposition(blaster).Trigger(blaster).Resolve();
  Card token = Duel::GetFirstMatchingCard(
      Own(me, LOCATION_MZONE).Where([](Card t) { return t.IsCode(kToken); }));
  ASSERT_TRUE(token);
  EXPECT_TRUE(token.IsSetCard(SET_SKYBLASTER));
  EXPECT_TRUE(token.IsRace(RACE_FIEND) && token.IsAttribute(ATTRIBUTE_DARK) && token.IsLevel(4));
  EXPECT_EQ(token.GetAttack(), 500);
  EXPECT_EQ(token.GetDefense(), 500);

  // Gone before it resolves, leaving its player no monster, it makes no Token.
  Board gone;
  Card left = gone.Place(me, LOCATION_HAND, kBlaster);
  gone.Summon(left)
      .Trigger(left)
      .Meanwhile([&] { Duel::SendtoGrave(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);

  Board special;
  Card other = special.Place(me, LOCATION_HAND, kBlaster);
  special.SummonByEffect(other).NeverOffering(other).Resolve();
}

// 300 for each face-up Skyblaster in the player's own Standby Phase, and then no Skyblaster of
// theirs attacks that turn.
TEST(Skyblaster, TheBurnCountsSkyblastersAndForbidsTheirAttacks) {
  Board board;
  Card blaster = board.Place(me, LOCATION_MZONE, kBlaster);
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_SKYBLASTER}});
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_SKYBLASTER}},
              {.position = POS_FACEDOWN_DEFENSE});
  Card plain = board.Place(me, LOCATION_MZONE);
  board.EndTurn().NeverOffering(blaster).Resolve();
  board.EndTurn().Trigger(blaster).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 600);
  EXPECT_FALSE(board.CanAttack(blaster));
  EXPECT_TRUE(board.CanAttack(plain));
}

// The burn counts the face-up Skyblasters as it resolves: the card itself banished and returned
// while the link waits still counts, a Skyblaster taken by the opponent no longer does.
TEST(Skyblaster, TheBurnCountsTheSkyblastersAsItResolves) {
  for (auto [way, damage] : {std::pair(kBanishedAndReturned, 600), {kTaken, 300}}) {
    SCOPED_TRACE(way.what);
    Board board({.turn_player = opponent});
    Card blaster = board.Place(me, LOCATION_MZONE, kBlaster);
    Card other = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_SKYBLASTER}});
    board.EndTurn()
        .Trigger(blaster)
        .Meanwhile([&] { way.befalls(way.befalls == TakeIt ? other : blaster); })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - damage);
    EXPECT_FALSE(board.CanAttack(board.Place(me, LOCATION_MZONE, {.setcodes = {SET_SKYBLASTER}})));
  }
}

// Two copies burn in one Standby Phase: the attack ban of the first is no attack record, so the
// second may follow it.
TEST(Skyblaster, TwoBlastersBurnInOneStandbyPhase) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_MZONE, kBlaster);
  Card second = board.Place(me, LOCATION_MZONE, kBlaster);
  board.EndTurn().Trigger(first).Trigger(second).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1200);
  EXPECT_FALSE(board.CanAttack(first));
}

// A Skyblaster that declared an attack leaves a record for its controller for the turn, which the
// burn's cost refuses.
TEST(Skyblaster, AnAttackingSkyblasterIsRecorded) {
  Board board;
  Card blaster = board.Place(me, LOCATION_MZONE, kBlaster);
  Card plain = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0},
                           {.position = POS_FACEUP_DEFENSE});
  board.Attack(blaster, plain).Resolve();
  EXPECT_EQ(Duel::GetFlagEffect(me, kBlaster), 1);
  EXPECT_EQ(Duel::GetFlagEffect(opponent, kBlaster), 0);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetFlagEffect(me, kBlaster), 0);
}

}  // namespace
