#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kKnight = 14732294, kSearched = 49306994;

const Plain kNight = {.setcodes = {SET_WHITE_KNIGHT_NIGHT}};

TEST(WhiteKnightNight, BanishingThreeMonstersSummonsItOnlyWhereAZoneIsLeft) {
  struct Case {
    int grave, field;
    bool offered;
  };
  for (auto [grave, field, offered] : {Case{2, 0, false}, Case{3, 0, true}, Case{3, 5, false}}) {
    Board board;
    board.Fill(me, LOCATION_GRAVE, grave);
    board.Fill(me, LOCATION_MZONE, field);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kKnight)), offered)
        << grave << " " << field;
  }
  // Monsters on the field are not banished for it unless the Graveyard is out of reach.
  Board board;
  board.Fill(me, LOCATION_GRAVE, 2);
  board.Fill(me, LOCATION_MZONE, 2);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kKnight)));
}

TEST(WhiteKnightNight, ThenItSummonsAKnightOrSearchesOncePerTurnByName) {
  Board board;
  Group grave = board.Fill(me, LOCATION_GRAVE, 3);
  Card knight = board.Place(me, LOCATION_HAND, kKnight);
  Card second = board.Place(me, LOCATION_HAND, kKnight);
  Card other = board.Place(me, LOCATION_DECK, kNight);
  Card searched = board.Place(me, LOCATION_DECK, kSearched);
  board.Activate(knight)
      .Choose(grave)
      .Yes()
      .Option(aux::Stringid(kKnight, 4))
      .Offering({second, other})
      .Choose({other})
      .Resolve();
  EXPECT_TRUE(knight.IsLocation(LOCATION_MZONE) && other.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(other.IsControler(me));
  EXPECT_TRUE(grave.IsExists([](Card c) { return c.IsLocation(LOCATION_REMOVED); }));
  EXPECT_TRUE(searched.IsLocation(LOCATION_DECK));
  board.Fill(me, LOCATION_GRAVE, 3);
  EXPECT_FALSE(board.CanActivate(second));

  Board next;
  Group three = next.Fill(me, LOCATION_GRAVE, 3);
  Card first = next.Place(me, LOCATION_HAND, kKnight);
  Card card = next.Place(me, LOCATION_DECK, kSearched);
  next.Place(me, LOCATION_DECK, kSearched);
  next.Activate(first).Choose(three).Yes().Choose({card}).Resolve();  // only the search is open
  EXPECT_TRUE(card.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(next.WasShown(card, opponent));
}

TEST(WhiteKnightNight, BothFollowUpsMayBeDeclinedAndTheFullFieldLeavesOnlyTheSearch) {
  Board board;
  Group grave = board.Fill(me, LOCATION_GRAVE, 3);
  Card knight = board.Place(me, LOCATION_HAND, kKnight);
  Card other = board.Place(me, LOCATION_DECK, kNight);
  board.Place(me, LOCATION_DECK, kSearched);
  board.Activate(knight).Choose(grave).No().Resolve();
  EXPECT_TRUE(knight.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(other.IsLocation(LOCATION_DECK));

  Board full;
  Group three = full.Fill(me, LOCATION_GRAVE, 3);
  full.Fill(me, LOCATION_MZONE, 3);
  Card first = full.Place(me, LOCATION_HAND, kKnight);
  Card night = full.Place(me, LOCATION_DECK, kNight);
  full.Activate(first).Choose(three).No().Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  // Four monsters and one zone: the Knight took the last one, and nothing more could come.
  EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_MZONE), 1);
  EXPECT_TRUE(night.IsLocation(LOCATION_DECK));

  Board last;  // the Knight takes the last zone: only the search is offered
  Group banished = last.Fill(me, LOCATION_GRAVE, 3);
  last.Fill(me, LOCATION_MZONE, 4);
  Card latest = last.Place(me, LOCATION_HAND, kKnight);
  last.Place(me, LOCATION_HAND, kNight);
  Card found = last.Place(me, LOCATION_DECK, kSearched);
  last.Activate(latest).Choose(banished).Yes().Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
}

TEST(WhiteKnightNight, TheMonsterItBattlesLosesAllItsAttack) {
  {
    Board board;
    Card knight = board.Place(me, LOCATION_MZONE, kKnight);
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(knight, target).Resolve();
    EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  }
  {
    Board board({.turn_player = opponent});
    Card knight = board.Place(me, LOCATION_MZONE, kKnight, {.position = POS_FACEUP_DEFENSE});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, knight).Resolve();
    EXPECT_EQ(attacker.GetAttack(), 0);
    EXPECT_EQ(Duel::GetLP(opponent), 6000);
    board.EndTurn().Resolve();
    EXPECT_EQ(attacker.GetAttack(), 0);
  }
  {
    Board board;
    Card knight = board.Place(me, LOCATION_MZONE, kKnight);
    Card hidden =
        board.Place(opponent, LOCATION_MZONE, {.attack = 3000}, {.position = POS_FACEDOWN_DEFENSE});
    board.Attack(knight, hidden).Resolve();
    EXPECT_EQ(hidden.GetBaseAttack(), hidden.GetAttack());
    // The forced trigger does not even start: no link of the Knight's is made.
    EXPECT_FALSE(std::ranges::any_of(board.Log(), [](const std::string& line) {
      return line.find("activates") != std::string::npos &&
             line.find("of 14732294") != std::string::npos;
    }));
  }
}

TEST(WhiteKnightNight, TheZeroingNeedsTheMonsterStillFaceUpAndTheOpponents) {
  Board board;
  Card knight = board.Place(me, LOCATION_MZONE, kKnight);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 3000, .defense = 3000});
  board.Attack(knight, target)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  ASSERT_TRUE(target.IsOnField());
  Duel::ChangePosition(target, POS_FACEUP_ATTACK);
  EXPECT_EQ(target.GetAttack(), 3000);
}

// The attacker's own forced trigger sends it away as its cost before the Knight's link is
// activated: the battle still names it, but the monster in the Graveyard keeps its ATK there.
TEST(WhiteKnightNight, TheZeroingSparesAnAttackerThatLeftBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card knight = board.Place(me, LOCATION_MZONE, kKnight, {.position = POS_FACEUP_DEFENSE});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 3000});
  board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, Cost::SelfToGrave, /*forced=*/true);
  board.Attack(attacker, knight).Forced(attacker).Resolve();
  ASSERT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(attacker.GetAttack(), 3000);
}

// The resolution asks nothing of the Knight itself: banished and returned, or sent to the hand,
// while its link waits, it still zeroes the monster tied to its link.
TEST(WhiteKnightNight, TheZeroingHoldsWhereverTheKnightWentWhileItsLinkWaits) {
  const WhileItWaits befalls[] = {
      kBanishedAndReturned,
      {"sent to the hand", [](Card c) { Duel::SendtoHand(c, REASON_EFFECT); }},
  };
  for (const WhileItWaits& way : befalls) {
    SCOPED_TRACE(way.what);
    Board board;
    Card knight = board.Place(me, LOCATION_MZONE, kKnight);
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 3000, .defense = 3000});
    board.Attack(knight, target).Meanwhile([&] { way.befalls(knight); }).Resolve();
    EXPECT_EQ(target.GetAttack(), 0);
  }
}

TEST(WhiteKnightNight, DestroyedByTheOpponentItBurnsThem) {
  for (auto [by, damage] : {std::pair(opponent, 1000), {me, 0}}) {
    Board board;
    Card knight = board.Place(me, LOCATION_MZONE, kKnight);
    board.Destroy(by, knight).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - damage);
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
  // Taken by the opponent and then destroyed by them, it does nothing.
  Board board;
  Card knight = board.Place(me, LOCATION_MZONE, kKnight);
  Duel::GetControl(knight, opponent);
  board.Destroy(opponent, knight).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// The follow-ups' summon and search are declared for no player: here the cards are the
// opponent's.
TEST(WhiteKnightNight, TheFollowUpsAreDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Group grave = board.Fill(opponent, LOCATION_GRAVE, 3);
  Card knight = board.Place(opponent, LOCATION_HAND, kKnight);
  board.Place(opponent, LOCATION_DECK, kNight);
  board.Place(opponent, LOCATION_DECK, kSearched);
  board.Activate(knight)
      .Choose(grave)
      .Inspect([] {
        auto possible = [](Category category, Location places) {
          std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(1, category);
          ASSERT_TRUE(info.has_value());
          EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
                    std::tuple(1, PLAYER_0, places));
        };
        possible(CATEGORY_SPECIAL_SUMMON, LOCATION_HAND | LOCATION_DECK);
        possible(CATEGORY_TOHAND, LOCATION_DECK);
      })
      .No()
      .Resolve();
}

}  // namespace
