/*
 * Checks cards that deal damage or restore life points, including what they cost, what they count
 * and when they count it. Most tests activate a card from a prepared Board, alter the situation
 * while it waits on the chain, and compare both players' totals afterwards. Both players start
 * from 8000 unless a test sets other values, so the expected numbers are that total plus or minus
 * the effect.
 */
#include "board.h"

namespace {

constexpr Passcode kSacrificialGain = 21070956;
constexpr Passcode kOwnBlast = 21219755;
constexpr Passcode kCounterBlast = 20985997;
constexpr Passcode kGift = 21501961;
constexpr Passcode kChainGain = 25050038;
constexpr Lying kFaceDown = {.position = POS_FACEDOWN_DEFENSE};
constexpr Plain kPsychic = {.race = RACE_PSYCHIC};

std::pair<int, int> LifePoints() { return {Duel::GetLP(me), Duel::GetLP(opponent)}; }

TEST(DamageAndRecovery, FixedAmounts) {
  Board board;
  board.Activate(board.Place(me, LOCATION_HAND, 19523799)).Resolve();
  board.Activate(board.Place(me, LOCATION_HAND, 20871001)).Resolve();
  EXPECT_EQ(LifePoints(), std::pair(8400, 7200));
}

TEST(DamageAndRecovery, ARockFromTheDeckCanBeTheThirtiethCardInTheGraveyard) {
  Board board;
  Card small = board.Place(me, LOCATION_SZONE, 20781762);
  Card large = board.Place(me, LOCATION_SZONE, 21466326);
  // 28 cards plus the Rock sent as cost make 29 while the first card is still on the field. It
  // becomes the thirtieth when it goes to the graveyard itself, and only then can the large one be
  // activated.
  board.Fill(me, LOCATION_GRAVE, 28);
  // A deck without a Rock cannot pay the cost, so the first card is refused at this point.
  board.Place(me, LOCATION_DECK);
  EXPECT_FALSE(board.CanActivate(small));
  Card rock = board.Place(me, LOCATION_DECK, {.race = RACE_ROCK});
  board.Activate(small)
      .Meanwhile([&] { EXPECT_FALSE(large.GetActivateEffect().IsActivatable(me)); })
      .Resolve();
  EXPECT_TRUE(rock.IsReason(REASON_COST));
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  board.Activate(large).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 4500);
}

TEST(DamageAndRecovery, CountedAmountsAreCountedAgainAtResolution) {
  struct Case {
    Passcode code;
    Player side;
    Category category;
    int declared;
    std::pair<int, int> after;
  };
  // The counted side has two face-up Psychics, one face-down, a card in hand and a set Trap, and
  // then loses one face-up Psychic. The first row counts monsters at 400: 3 make 1200, then 2 make
  // 800. The second does so at 500. The third counts all five cards at 200: 1000, then 800. The
  // last counts face-up Psychics at 1000: 2000, then 1000.
  const Case cases[] = {
      {20264508, opponent, CATEGORY_DAMAGE, 1200, {8000, 7200}},
      {24068492, opponent, CATEGORY_DAMAGE, 1500, {8000, 7000}},
      {27053506, opponent, CATEGORY_DAMAGE, 1000, {8000, 7200}},
      {21488686, me, CATEGORY_RECOVER, 2000, {9000, 8000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, c.code);
    // A monster on the side that is not counted leaves the amount at zero, and the card cannot be
    // activated for nothing.
    board.Place(c.side.Opponent(), LOCATION_MZONE, kPsychic);
    EXPECT_FALSE(board.CanActivate(card));
    Card leaving = board.Fill(c.side, LOCATION_MZONE, 2, kPsychic).GetFirst();
    board.Place(c.side, LOCATION_MZONE, kPsychic, kFaceDown);
    board.Place(c.side, LOCATION_HAND);
    board.Place(c.side, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    board.Activate(card)
        .Inspect(
            [&] { EXPECT_EQ(Duel::GetOperationInfo(1, c.category).value().param, c.declared); })
        .Meanwhile([&] { Duel::Destroy(leaving, REASON_EFFECT); })
        .Resolve();
    EXPECT_EQ(LifePoints(), c.after);
  }
}

TEST(DamageAndRecovery, RedirectedDamageCountsTheNewPlayersMonstersOnlyForOneCard) {
  for (auto [code, left] : {std::pair{20264508, 7600}, {24068492, 7000}}) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, code);
    board.Place(me, LOCATION_MZONE);
    board.Fill(opponent, LOCATION_MZONE, 2);
    board.Activate(card).Meanwhile([] { Duel::ChangeTargetPlayer(1, me); }).Resolve();
    EXPECT_EQ(LifePoints(), std::pair(left, 8000));
  }
}

TEST(DamageAndRecovery, ASentMonsterGivesItsPrintedAttack) {
  // An unknown printed attack counts as 0, so the activation is legal but gains nothing.
  for (auto [printed, gain] : {std::pair<int, int>{1700, 1700}, {UNKNOWN_STAT, 0}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kSacrificialGain);
    Card monster = board.Place(me, LOCATION_MZONE, {.attack = printed});
    // Raises the current attack to 2200 in the first row; a gain of 1700 shows that the printed
    // value is used.
    board.Affect(monster, EFFECT_UPDATE_ATTACK, 500);
    board.Place(me, LOCATION_MZONE);
    board.Activate(trap).Choose(monster).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(me), 8000 + gain);
  }
}

TEST(DamageAndRecovery, TheSacrificialGainCannotBeCopiedWithoutItsCost) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kSacrificialGain);
  EXPECT_FALSE(board.CanActivate(trap));
  // There is no monster to send, and leaving out the cost does not lift that requirement.
  EXPECT_FALSE(trap.CheckActivateEffect({.ignore_cost = true}));
}

TEST(DamageAndRecovery, TheChainLinkDecidesWhereTheGainGoes) {
  Board board;
  std::vector<Card> links;
  for (int i = 0; i < 5; ++i) links.push_back(board.Place(me, LOCATION_SZONE, kChainGain));
  // The five copies become Chain Links 1 to 5 in order, so the index in links is the link number
  // minus one.
  board.Activate(links[0])
      .Respond(links[1])
      .Respond(links[2])
      .Respond(links[3])
      .Respond(links[4])
      .Meanwhile([&] { Duel::Destroy(links[4], REASON_EFFECT); })
      .Resolve();
  std::vector<Location> places;
  for (Card card : links) places.push_back(card.GetLocation());
  // Link 1 goes to the graveyard, links 2 and 3 to the deck and link 4 to the hand. Link 5 was
  // destroyed while waiting and remains in the graveyard, yet its gain still counts: 5 x 500 =
  // 2500.
  EXPECT_EQ(places, (std::vector{LOCATION_GRAVE, LOCATION_DECK, LOCATION_DECK, LOCATION_HAND,
                                 LOCATION_GRAVE}));
  EXPECT_EQ(Duel::GetLP(me), 10500);
}

TEST(DamageAndRecovery, ABlastHurtsBothAndCanEndTheDuelInADraw) {
  for (auto [code, life] : {std::pair{kOwnBlast, 1000},
                            {kCounterBlast, 1000},
                            {kOwnBlast, 8000},
                            {kCounterBlast, 8000}}) {
    SCOPED_TRACE(code);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, code);
    board.Place(opponent, LOCATION_MZONE);
    // An opposing monster without a counter satisfies neither trap: one needs a monster of mine,
    // the other a counter.
    EXPECT_FALSE(board.CanActivate(trap));
    Card monster = board.Place(code == kOwnBlast ? me : opponent, LOCATION_MZONE);
    // Counters and life points are changed inside a resolving effect, which must finish before the
    // trap is activated.
    board
        .Do(me,
            [&](const Call&) {
              monster.AddCounter(COUNTER_A, 1);
              for (Player player : {me, opponent}) Duel::SetLP(player, life);
            })
        .Resolve();
    board.Activate(trap).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(LifePoints(), std::pair(life - 1000, life - 1000));
    // At 1000 both players reach 0 together, which is a draw with PLAYER_NONE as winner; at 8000
    // both keep 7000 and the duel has no result yet.
    EXPECT_EQ(board.Winner(), life == 1000 ? std::optional(PLAYER_NONE) : std::nullopt);
  }
}

TEST(DamageAndRecovery, ABlastThatDestroysNothingHurtsNobody) {
  struct Case {
    Passcode code;
    void (*save)(Card);
  };
  // Three ways for the monster to survive after the trap was legally activated: turning face-down,
  // becoming indestructible by effects, and losing its counter. The damage depends on the
  // destruction, so neither player may lose anything.
  const Case cases[] = {
      {kOwnBlast, [](Card c) { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); }},
      {kOwnBlast, [](Card c) { step::Give(c, c, EFFECT_INDESTRUCTABLE_EFFECT, 1); }},
      {kCounterBlast, [](Card c) { c.RemoveCounter(me, COUNTER_A, 1, REASON_EFFECT); }},
  };
  for (const Case& c : cases) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, c.code);
    Card monster = board.Place(me, LOCATION_MZONE);
    board.Do(me, [&](const Call&) { monster.AddCounter(COUNTER_A, 1); }).Resolve();
    board.Activate(trap).Meanwhile([&] { c.save(monster); }).Resolve();
    EXPECT_TRUE(monster.IsOnField());
    EXPECT_EQ(LifePoints(), std::pair(8000, 8000));
  }
}

TEST(DamageAndRecovery, TheOpponentDecidesBetweenTheGiftAndTheDestruction) {
  for (Location place : {LOCATION_HAND, LOCATION_DECK}) {
    for (bool reveals : {true, false}) {
      Board board;
      Card trap = board.Place(me, LOCATION_SZONE, kGift);
      Card copy = board.Place(opponent, place, kGift);
      Card monster = board.Place(opponent, LOCATION_MZONE);
      // The question goes to the opponent, who holds the copy in the hand or the deck, and not to
      // the player of the trap.
      Play play = board.Activate(trap).By(opponent);
      (reveals ? play.Yes() : play.No()).Resolve();
      EXPECT_EQ(board.WasShown(copy, me), reveals);
      EXPECT_EQ(monster.IsOnField(), reveals);
      // Showing the copy gives both players 2000 and spares the monster; refusing changes no life
      // points and costs the monster.
      EXPECT_EQ(LifePoints(), reveals ? std::pair(10000, 10000) : std::pair(8000, 8000));
    }
  }
}

TEST(DamageAndRecovery, TheGiftPassesFromTheFieldToTheOpponentOncePerDuel) {
  Board board;
  Card held = board.Place(me, LOCATION_HAND, kGift);
  Card first = board.Place(me, LOCATION_SZONE, kGift);
  Card second = board.Place(me, LOCATION_SZONE, kGift);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Destroy(opponent, held).Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_GRAVE));
  // The copy destroyed in the hand stayed in the graveyard and did not use up the once-per-duel
  // move, which is still available to this one.
  board.Destroy(opponent, first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && first.IsControler(opponent));
  board.EndTurn().Resolve();
  board.Affect(first, EFFECT_PUBLIC);  // so the opponent is not asked
  board.Activate(second).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

TEST(DamageAndRecovery, AGiftThatLeftTheGraveyardStaysWhereItWent) {
  Board board;
  Card gift = board.Place(me, LOCATION_SZONE, kGift);
  Card remover = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Quick(remover, LOCATION_MZONE)
      .SetOperation([gift](const Call&) { Duel::Remove(gift, POS_FACEUP, REASON_EFFECT); })
      .Register();
  // The response waits until the gift is in the graveyard, so it answers the gift's own trigger
  // and not the destruction. By the time that trigger resolves the gift is banished, and it must
  // not be fetched from there.
  board.Destroy(opponent, gift)
      .RespondWhen([&] { return gift.IsLocation(LOCATION_GRAVE); }, remover)
      .Resolve();
  EXPECT_TRUE(gift.IsLocation(LOCATION_REMOVED));
}

}  // namespace
