/*
 * Plays out small duels, each on a fresh Board, for monsters whose arrival brings out others,
 * along with the shields, boosts and returns some of them have. A test places cards, scripts an
 * event as a chain of calls ending in Resolve, then reads where the cards stand. In a chain,
 * Trigger uses a card's effect, Decline and NeverOffering cover an effect refused or not offered,
 * and Meanwhile changes the board between activation and resolution. Where one Board serves
 * several events, their order matters, because zones taken and once-per-turn uses carry over.
 */
#include "board.h"

namespace {

struct Recruiter {
  Passcode code;
  // The near miss shares the hand with the wanted card and should be passed over, as level 3 is
  // where level 4 is wanted. An empty one places a default monster.
  Plain wanted, near_miss;
  Position position = POS_FACEUP_ATTACK;
};

const Recruiter kFromTheHand[] = {
    {10209545, {.alias = 47693640}, {}},
    {10705656, {.race = RACE_CYBERSE, .level = 8}, {}, POS_FACEUP_DEFENSE},
    {10802915, {.race = RACE_FIEND, .level = 3}, {.race = RACE_FIEND, .level = 2}},
    {12888461,
     {.race = RACE_FISH, .level = 6},
     {.race = RACE_FISH, .level = 7},
     POS_FACEUP_DEFENSE},
    {18063928, {.level = 4}, {.level = 3}},
    {20474741, {.level = 3}, {.level = 2}},
    {2460565, {.level = 4}, {.level = 5}},
    {25259669, {.level = 4}, {.level = 5}},
    {28348939, {.level = 4}, {.type = TYPE_EFFECT}},
    {2986553, {.race = RACE_PLANT}, {}},
};

// Runs each row through four duels: one where the recruit arrives, one where the player refuses,
// and two where the zones run out before or after activation.
TEST(SummonRecruiters, EachSummonsItsKindFromTheHandWhileThereIsRoom) {
  enum Room { kFree, kDeclined, kFullAtOnce, kFullInResponse };
  for (const Recruiter& row : kFromTheHand) {
    for (Room room : {kFree, kDeclined, kFullAtOnce, kFullInResponse}) {
      SCOPED_TRACE(row.code);
      Board board;
      Card c = board.Place(me, LOCATION_HAND, row.code);
      Card wanted = board.Place(me, LOCATION_HAND, row.wanted);
      board.Place(me, LOCATION_HAND, row.near_miss);
      // The summoned monster takes a zone too: 3 + 1 leaves one of the five free, while 4 + 1
      // leaves none and the effect must not be offered.
      board.Fill(me, LOCATION_MZONE, room == kFullAtOnce ? 4 : 3);
      if (room == kFullAtOnce) {
        board.Summon(c).NeverOffering(c).Resolve();
        continue;
      }
      if (room == kDeclined) {
        board.Summon(c).Decline(c).Resolve();
        EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
        continue;
      }
      board.Summon(c)
          .Trigger(c)
          .Meanwhile([&] {
            // Takes the fifth zone once the effect is already activated, so the room has to be
            // checked again at resolution.
            if (room == kFullInResponse) board.Place(me, LOCATION_MZONE);
          })
          .Resolve();
      // Location and position are joined before the comparison, so a free zone requires both, and
      // a full one requires that the pair does not hold.
      EXPECT_EQ(wanted.IsLocation(LOCATION_MZONE) && wanted.IsPosition(row.position),
                room == kFree);
    }
  }
}

TEST(SummonRecruiters, ANamesakeFollowsOnlyASpecialSummon) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, 29116732);
  Card second = board.Place(me, LOCATION_GRAVE, 29116732);
  // Only the alias ties this card to the others, so its arrival shows that recruits are matched by
  // the name a card counts as.
  Card third = board.Place(me, LOCATION_HAND, {.alias = 29116732});
  board.Summon(first).NeverOffering(first).Resolve();
  board.SummonByEffect(second).Trigger(second).Resolve();
  EXPECT_TRUE(third.IsLocation(LOCATION_MZONE));
  Card fourth = board.Place(me, LOCATION_GRAVE, 29116732);
  Card fifth = board.Place(me, LOCATION_HAND, 29116732);
  // Three monsters are already out and this one makes four, so a zone is still free and only the
  // refusal keeps the last namesake in the hand.
  board.SummonByEffect(fourth).Decline(fourth).Resolve();
  EXPECT_TRUE(fifth.IsLocation(LOCATION_HAND));
}

TEST(SummonRecruiters, TheCyberseRecruitsOncePerTurnWhicheverSummonItWas) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 10705656);
  Card twin = board.Place(me, LOCATION_HAND, 10705656);
  board.Place(me, LOCATION_HAND, {.race = RACE_CYBERSE});
  Card late = board.Place(me, LOCATION_HAND, 10705656);
  // The twin also arrives by a Special Summon with Cyberse monsters left in the hand, so only the
  // use already spent by the first copy can hold its effect back. The Normal Summon below meets
  // the same limit.
  board.SummonByEffect(c).Trigger(c).Choose(twin).NeverOffering(twin).Resolve();
  board.Summon(late).NeverOffering(late).Resolve();
}

TEST(SummonRecruiters, TheDelayedOnesAnswerWhatWasNotTheLastThingDone) {
  {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 10705656);
    Card cyberse = board.Place(me, LOCATION_HAND, {.race = RACE_CYBERSE});
    // The summon happens partway through an effect that goes on to do more. An optional trigger
    // that had to follow the very last event would lose its chance here.
    board.SummonAmidEffect(c, board.Place(me, LOCATION_HAND)).Trigger(c).Resolve();
    EXPECT_TRUE(cyberse.IsPosition(POS_FACEUP_DEFENSE));
  }
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 12888461);
  // The argument 1 selects the effect that brings the card back, whereas its recruiting effect is
  // used through Trigger without a number.
  board.BanishAmidEffect(opponent, c, board.Place(opponent, LOCATION_HAND)).Trigger(c, 1).Resolve();
  EXPECT_TRUE(c.IsPosition(POS_FACEUP_DEFENSE));
}

TEST(SummonRecruiters, OnlyDirectDamageCostsTheOpponentACard) {
  for (bool direct : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, 10209545);
    Card held = board.Place(opponent, LOCATION_HAND);
    // An empty Card means a direct attack. Otherwise the target has 0 attack, which takes nothing
    // off the damage in a battle between attack positions, so directness is what separates the two
    // passes.
    Card target = direct ? Card() : board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    board.Attack(c, target).Resolve();
    EXPECT_EQ(held.IsReason(REASON_DISCARD), direct);
  }
}

TEST(SummonRecruiters, TheFiendArrivesNegatedAndUnfitForSynchroEvenWhenImmune) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 10802915);
  Card fiend =
      board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_FIEND, .level = 3});
  // The monster ignores activated effects while on the field, and the recruiting effect is one.
  // The negation and the Synchro restriction must therefore hold in spite of this immunity.
  SingleEffect(fiend, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetValue([](Effect, Effect other) { return other.IsActivated(); })
      .Register();
  board.Summon(c).Trigger(c).Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_MZONE) && fiend.IsDisabled());
  EXPECT_FALSE(fiend.IsCanBeSynchroMaterial());
}

TEST(SummonRecruiters, TheRecruitedFishIsBanishedAndItsRecruiterReturnsOncePerTurn) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 12888461);
  Card twin = board.Place(me, LOCATION_HAND, 12888461);
  board.Summon(c).Trigger(c).Resolve();
  // The order of the three events carries the test. The twin, recruited by the first copy, is
  // banished instead of destroyed and comes back, which spends the shared use. The first copy then
  // gets no offer, and the twin's second destruction ends in the Graveyard because the redirection
  // ended when it left the field.
  board.Destroy(opponent, twin).Trigger(twin, 1).Resolve();
  EXPECT_TRUE(twin.IsPreviousLocation(LOCATION_REMOVED) && twin.IsPosition(POS_FACEUP_DEFENSE));
  board.Banish(opponent, c).NeverOffering(c).Resolve();
  board.Destroy(opponent, twin).Resolve();
  EXPECT_TRUE(twin.IsLocation(LOCATION_GRAVE));
}

TEST(SummonRecruiters, ThreeWaterMonstersComeTogetherOrNotAtAll) {
  struct Case {
    int others, in_deck;
    bool one_at_a_time, offered, spoiled;
  };
  // The recruiter is released as the cost, so with 2 others three of five zones are free and three
  // recruits fit, while 3 others leave only two. The remaining rows have too few cards in the deck
  // or a limit of one Special Summon at a time. Naming Case in the first element lets the list's
  // type be deduced.
  for (Case row : {Case{2, 3, false, true, false},
                   {2, 3, false, true, true},
                   {3, 3, false, false, false},
                   {0, 2, false, false, false},
                   {0, 3, true, false, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 18322364);
    Card tribute = board.Place(me, LOCATION_MZONE);
    board.Fill(me, LOCATION_MZONE, row.others);
    Plain water = {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_WATER, .level = 3};
    Group recruits = board.Fill(me, LOCATION_DECK, row.in_deck, water);
    if (row.one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    if (!row.offered) {
      board.Summon(c).Choose(tribute).NeverOffering(c).Resolve();
      continue;
    }
    // A fourth eligible card shows that exactly the chosen three leave the deck. The spoiled row
    // goes without it, so losing one recruit leaves two and nothing may be summoned.
    Card spare = row.spoiled ? Card() : board.Place(me, LOCATION_DECK, water);
    Play play = board.Summon(c).Choose(tribute).Trigger(c).Meanwhile([&] {
      if (row.spoiled) Duel::SendtoGrave(recruits[0], REASON_EFFECT);
    });
    (row.spoiled ? play : play.Choose(recruits)).Resolve();
    EXPECT_TRUE(row.spoiled || spare.IsLocation(LOCATION_DECK));
    // Holds in the spoiled row too: the release is paid at activation and is not undone when the
    // summon fails.
    EXPECT_TRUE(c.IsReason(REASON_RELEASE));
    EXPECT_EQ(recruits.FilterCount(&Card::IsOnField), row.spoiled ? 0 : 3);
    EXPECT_EQ(recruits.FilterCount(&Card::IsDisabled), row.spoiled ? 0 : 3);
  }
}

TEST(SummonRecruiters, OnlyOneOfThePairStillNeedsItsCompanionAtResolution) {
  enum Companion { kAbsent, kStays, kLeaves, kDeclined };
  for (auto [code, recruit, companion] :
       {std::array{22754505, 58843503, 25247218}, {23915499, 87526784, 50319138}}) {
    for (Companion state : {kAbsent, kStays, kLeaves, kDeclined}) {
      Board board;
      Card c = board.Place(me, LOCATION_HAND, code);
      // With kAbsent the companion stands on the opponent's side, which must not satisfy the
      // condition.
      Card partner =
          board.Place(state == kAbsent ? opponent : me, LOCATION_MZONE, {.alias = companion});
      bool negating = code == 22754505;
      Group recruits =
          board.Fill(me, LOCATION_DECK, negating ? 1 : 2, {.alias = recruit, .type = TYPE_EFFECT});
      if (state == kAbsent) {
        board.Summon(c).NeverOffering(c).Resolve();
        continue;
      }
      if (state == kDeclined) {
        board.Summon(c).Decline(c).Resolve();
        EXPECT_EQ(recruits.FilterCount(&Card::IsOnField), 0);
        continue;
      }
      board.Fill(opponent, LOCATION_MZONE, 5);  // only the player's room counts
      board.Summon(c)
          .Trigger(c)
          .Meanwhile([&] {
            if (state == kLeaves) Duel::Destroy(partner, REASON_EFFECT);
          })
          .Resolve();
      // The conditional applies to the whole of "negating || state == kStays". The negating card
      // gets its recruit even after the companion leaves, while the other gets one of its two
      // candidates only if the companion stays.
      EXPECT_EQ(recruits.FilterCount([](Card c) { return c.IsOnField() && c.IsControler(me); }),
                negating || state == kStays ? 1 : 0);
      EXPECT_EQ(recruits.IsExists(&Card::IsDisabled), negating);
    }
  }
}

TEST(SummonRecruiters, ShieldsCoverOnlyFaceupMonstersOfTheirType) {
  for (auto [code, race] : {std::pair{2460565, RACE_WARRIOR}, {2986553, RACE_PLANT}}) {
    Board board({.turn_player = opponent});
    Card c = board.Place(me, LOCATION_MZONE, code);
    board.Place(me, LOCATION_MZONE, {.race = race});
    Card hidden =
        board.Place(me, LOCATION_MZONE, {.race = race}, {.position = POS_FACEDOWN_DEFENSE});
    Card fish = board.Place(me, LOCATION_MZONE, {.race = RACE_FISH});
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    // The face-up monster of the protected type is left out, so it must not be attackable. The
    // Warrior shield does not cover its own bearer, which is added below, whereas the Plant one
    // does.
    Group open = Group::FromCards({hidden, fish});
    if (race == RACE_WARRIOR) open.AddCard(c);
    EXPECT_TRUE(attacker.GetAttackableTarget().monsters.Equal(open));
  }
}

TEST(SummonRecruiters, TheRecruiterDefendsOnlyAfterASummon) {
  for (bool summons : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 25259669);
    Card recruit = board.Place(me, LOCATION_HAND);
    board.Summon(c)
        .Trigger(c)
        .Inspect([&] {
          auto certain = Duel::GetOperationInfo(0, CATEGORY_POSITION);
          auto possible = Duel::GetPossibleOperationInfo(0, CATEGORY_POSITION);
          // ASSERT_TRUE returns from this lambda only, which keeps the pointers below from being
          // read when null but lets the rest of the test go on.
          ASSERT_TRUE(certain && possible);
          EXPECT_EQ(certain->player, me);
          EXPECT_EQ(possible->player, me);
        })
        .Meanwhile([&] {
          // Removes the only recruit after activation, so nothing is summoned and the change to
          // defence must not follow.
          if (!summons) Duel::SendtoGrave(recruit, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_EQ(c.IsDefensePos(), summons);
  }
}

TEST(SummonRecruiters, TheBoostReachesOnlyItsOwnSide) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 28348939);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The bearer gains 100 as well. Attack is read here and defence on the ally, so both halves of
  // the boost are covered.
  EXPECT_EQ(c.GetAttack(), c.GetBaseAttack() + 100);
  EXPECT_EQ(mine.GetDefense(), 1100);
  EXPECT_EQ(theirs.GetAttack(), 1000);
}

}  // namespace
