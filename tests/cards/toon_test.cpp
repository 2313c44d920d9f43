/*
 * Tests a group of Toon monsters, the spell kWorld that many of their effects depend on, and the
 * spell kReveal that calls Toons from the Deck. PlaceWorld sets kWorld up where a test needs it,
 * and leaving it out is how the tests show what depends on it. Choices are scripted before
 * Resolve, coin tosses are fixed beforehand with Rig, and Inspect looks at what an effect has
 * declared while it waits to resolve. Two calls of EndTurn bring play back to the same player.
 */
#include "board.h"

namespace {

constexpr Passcode kWorld = 15259703, kDefender = 15270885, kDrawer = 16392422, kFetcher = 21296502,
                   kReveal = 27699122, kCoins = 28112535, kDragon = 28711704;

const Plain kToon = {.type = TYPE_EFFECT | TYPE_TOON, .setcodes = {SET_TOON}};

// Puts the card face-up on the field without activating it, so its price of 1000 Life Points,
// tested next, is not paid.
Card PlaceWorld(Board& board, Player player = me) {
  return board.Place(player, LOCATION_SZONE, kWorld, {.position = POS_FACEUP});
}

TEST(Toon, TheWorldCostsLifePoints) {
  Board board;
  Card world = board.Place(me, LOCATION_HAND, kWorld);
  board.Activate(world).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
  EXPECT_TRUE(world.IsLocation(LOCATION_SZONE) && world.IsFaceup());
}

// Each delayed Toon cannot attack the turn it is summoned; the dragon can.
TEST(Toon, ToonsWaitATurnToAttack) {
  for (Passcode code : {kDefender, kDrawer, kFetcher, kCoins}) {
    Board board;
    Card toon = board.Place(me, LOCATION_HAND, code);
    board.Summon(toon).Resolve();
    EXPECT_FALSE(board.CanAttack(toon)) << code;
    // A full round passes, through the opponent's turn and into me's next one, where the wait is
    // over.
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(board.CanAttack(toon)) << code;
  }
  Board board;
  Card dragon = board.Place(me, LOCATION_HAND, kDragon);
  Card big = board.Place(me, LOCATION_MZONE, Plain{.type = TYPE_EFFECT | TYPE_TOON, .level = 8});
  board.SpecialSummon(dragon).Choose({big}).Resolve();
  EXPECT_TRUE(board.CanAttack(dragon));
}

// With the world face-up, a Toon attacks directly over monsters, but not over a face-up Toon; a
// face-down monster does not stop it, and the opponent's world gives nothing.
TEST(Toon, ToonsAttackDirectlyWithTheWorld) {
  struct Case {
    bool world_mine;
    bool opposing_toon_faceup;
    bool direct;
  };
  // The first row is the one that allows it. The second turns the opposing Toon face-up and the
  // third gives the world to the opponent, and either change is enough to end the direct attack.
  for (Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
    Board board;
    Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
    PlaceWorld(board, c.world_mine ? me : opponent);
    board.Place(opponent, LOCATION_MZONE, Plain{});
    board.Place(opponent, LOCATION_MZONE, kToon,
                {.position = c.opposing_toon_faceup ? POS_FACEUP_ATTACK : POS_FACEDOWN_DEFENSE});
    // IsHasEffect returns an object, not a bool; calling its conversion by name gives EXPECT_EQ
    // two bools to compare.
    EXPECT_EQ(drawer.IsHasEffect(EFFECT_DIRECT_ATTACK).operator bool(), c.direct);
  }
}

// The drawer's direct hit draws a card.
TEST(Toon, TheDrawerDrawsOnBattleDamage) {
  Board board;
  Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
  PlaceWorld(board);
  board.Place(opponent, LOCATION_MZONE, Plain{.attack = 3000});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  // No target is named: the attack goes straight past the 3000 monster, and the opponent loses the
  // drawer's 1200.
  board.Attack(drawer).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1200);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
}

// The world destroyed face-up takes two Toons with it, whoever controlled it; sent to the hand it
// takes none.
TEST(Toon, TwoToonsFallWithTheWorld) {
  for (Player owner : {me, opponent}) {
    Board board;
    Card defender = board.Place(me, LOCATION_MZONE, kDefender);
    Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
    Card fetcher = board.Place(me, LOCATION_MZONE, kFetcher);
    Card world = PlaceWorld(board, owner);
    // No choice is scripted, because which Toons fall is not up to a player: kFetcher stands on
    // the same field and stays in both passes.
    board.Destroy(opponent, world).Resolve();
    EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(drawer.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(fetcher.IsLocation(LOCATION_MZONE));
  }
  Board board;
  Card defender = board.Place(me, LOCATION_MZONE, kDefender);
  Card world = PlaceWorld(board);
  board.SendToHand(opponent, world).Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_MZONE));
  // The first world is back in the hand, so this one is alone on the field. Destroyed while
  // face-down, it leaves the Toon standing.
  Card facedown = board.Place(me, LOCATION_SZONE, kWorld, {.position = POS_FACEDOWN});
  board.Destroy(opponent, facedown).Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_MZONE));
}

TEST(Toon, TheDefenderDefendsAfterAttacking) {
  Board board;
  Card defender = board.Place(me, LOCATION_MZONE, kDefender);
  PlaceWorld(board);
  board.Attack(defender).Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(defender.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_FALSE(board.CanReposition(defender));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // This is me's next turn after the attack, and the position is still fixed. It may be changed
  // only in the turn of me's after this one, which takes two more calls of EndTurn.
  EXPECT_FALSE(board.CanReposition(defender));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanReposition(defender));
}

TEST(Toon, TheFetcherSummonsAToonOrSearchesAToonSpell) {
  Board board;
  Card fetcher = board.Place(me, LOCATION_MZONE, kFetcher);
  Card discard = board.Place(me, LOCATION_HAND, kToon);
  board.Place(me, LOCATION_HAND, kToon);  // for a second use, which the count forbids
  // The one legal summon: the kFetcher placed in the Deck below is a Toon as well, but Offering
  // expects this card alone.
  Card toon = board.Place(me, LOCATION_DECK, kDragon);
  board.Place(me, LOCATION_DECK, kFetcher);
  board.Place(me, LOCATION_DECK, kReveal);  // the search is on offer too
  // The steps follow the order in which the effect asks: first the card to discard, then summon or
  // search, and at resolution the monster. Inspect sits before the last of these because the
  // declared information belongs to the pending effect.
  board.Activate(fetcher, 0)
      .Choose({discard})
      .Option(aux::Stringid(kFetcher, 1))
      .Inspect([] {
        auto info = Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
        // A failed ASSERT leaves this lambda only, and the test goes on; it is here to keep info
        // from being read when empty.
        ASSERT_TRUE(info);
        EXPECT_EQ(info->player, me);
        EXPECT_EQ(info->places(), LOCATION_DECK);
      })
      .Offering({toon})
      .Resolve();
  EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(toon.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(fetcher, 0));
  Board other;
  Card second = other.Place(me, LOCATION_MZONE, kFetcher);
  other.Place(me, LOCATION_HAND, kToon);
  // With no Toon monster in this Deck the search is the only possibility, so neither an Option nor
  // a Choose is scripted.
  Card found = other.Place(me, LOCATION_DECK, kReveal);
  other.Activate(second, 0)
      .Inspect([] {
        auto info = Duel::GetOperationInfo(1, CATEGORY_TOHAND);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->player, me);
        EXPECT_EQ(info->places(), LOCATION_DECK);
      })
      .Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
}

// Three Toons of different names are shown; the opponent takes one at random, which is summoned.
TEST(Toon, TheRevealSummonsOneOfThree) {
  Board board;
  PlaceWorld(board);
  Card reveal = board.Place(me, LOCATION_HAND, kReveal);
  Card a = board.Place(me, LOCATION_DECK, kDefender);
  Card b = board.Place(me, LOCATION_DECK, kDrawer);
  // A second copy of a name already there: three cards, but not the three different names the
  // spell needs.
  board.Place(me, LOCATION_DECK, kDrawer);
  EXPECT_FALSE(board.CanActivate(reveal));  // two names only
  Card c = board.Place(me, LOCATION_DECK, kDragon);
  board.Activate(reveal)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_DECK); })
      .Choose({a, b, c})
      .Resolve();
  // The pick is random, so the test counts the arrivals and does not say which of the three came.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
  EXPECT_TRUE(board.WasShown(a, opponent));
  // Once per turn by name, with three names still in the Deck.
  board.Place(me, LOCATION_DECK, kFetcher);
  // The spare kDrawer, kFetcher and kCoins make three names, whatever became of the two cards not
  // taken.
  board.Place(me, LOCATION_DECK, kCoins);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kReveal)));
}

// The large pool: forty Toon monsters in the Deck, of two names but for one.
TEST(Toon, TheRevealFindsTheThirdNameAmongFortyToons) {
  Board board;
  PlaceWorld(board);
  Card reveal = board.Place(me, LOCATION_HAND, kReveal);
  Plain first = kToon, second = kToon, third = kToon;
  first.code = kDefender, second.code = kDrawer, third.code = kDragon;
  Group firsts = board.Fill(me, LOCATION_DECK, 20, first);
  Group seconds = board.Fill(me, LOCATION_DECK, 19, second);
  Card last = board.Place(me, LOCATION_DECK, third);
  // 20, 19 and 1 make the forty. Once one card of each large group is chosen, a single legal third
  // remains, and it must still be found and offered.
  board.Activate(reveal).Choose({firsts[3], seconds[5]}).Offering({last}).Choose({last}).Resolve();
  EXPECT_TRUE(board.WasShown(last, opponent));
  Group summoned = Duel::GetFieldGroup(me, LOCATION_MZONE);
  ASSERT_EQ(summoned.size(), 1);
  EXPECT_TRUE(summoned.IsContains(firsts[3]) || summoned.IsContains(seconds[5]) ||
              summoned.IsContains(last));
}

TEST(Toon, TheRevealNeedsTheWorld) {
  Board board;
  Card reveal = board.Place(me, LOCATION_HAND, kReveal);
  board.Place(me, LOCATION_DECK, kDefender);
  board.Place(me, LOCATION_DECK, kDrawer);
  board.Place(me, LOCATION_DECK, kDragon);
  // Three different names are in the Deck, so the missing world is the only thing in the way.
  EXPECT_FALSE(board.CanActivate(reveal));
}

TEST(Toon, TheCoinsDestroyOnTwoHeads) {
  struct Case {
    std::initializer_list<int> coins;
    bool destroyed;
  };
  for (Case c : {Case{{1, 1, 0}, true}, Case{{1, 0, 0}, false}}) {
    Board board;
    Card coins = board.Place(me, LOCATION_MZONE, kCoins);
    Card target = board.Place(opponent, LOCATION_MZONE, Plain{});
    // Remains on the field in both cases, so the refusal at the end is not for want of a target.
    board.Place(opponent, LOCATION_MZONE, Plain{});
    // Fixes the three tosses before the effect makes them: 1 is heads, 0 is tails. Two heads
    // destroy the target, one does not.
    board.Rig(c.coins);
    board.Activate(coins).Choose({target}).Resolve();
    EXPECT_EQ(target.IsLocation(LOCATION_GRAVE), c.destroyed);
    EXPECT_FALSE(board.CanActivate(coins));
  }
}

// Played by the opponent, the coins are declared for and tossed by that player.
TEST(Toon, TheCoinsAreTheirPlayers) {
  Board board({.turn_player = opponent});
  Card coins = board.Place(opponent, LOCATION_MZONE, kCoins);
  Card target = board.Place(me, LOCATION_MZONE, Plain{});
  board.Rig({1, 1, 1});
  board.Activate(coins)
      .Choose({target})
      .Inspect([] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_COIN);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->player, opponent);
        // The number of coins, declared for the player who activated the effect and not for me.
        EXPECT_EQ(info->param, 3);
      })
      .Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(std::ranges::count(board.Log(), "P2 tosses heads"), 3);
}

// The dragon's Tributes: one Toon of Level 8 or more alone, or several below Level 8 whose Levels
// total 8; never a mix of the two.
TEST(Toon, TheDragonTributesToonsWorthEightLevels) {
  {
    Board board;
    Card dragon = board.Place(me, LOCATION_HAND, kDragon);
    Card big = board.Place(me, LOCATION_MZONE, Plain{.type = TYPE_EFFECT | TYPE_TOON, .level = 8});
    board.Place(me, LOCATION_MZONE, Plain{.type = TYPE_EFFECT | TYPE_TOON, .level = 4});
    board.Place(me, LOCATION_MZONE, Plain{.level = 8});
    // The Level 8 Toon is enough alone. The Level 4 Toon and the Level 8 monster that is no Toon
    // stand by as wrong answers.
    board.SpecialSummon(dragon).Choose({big}).Resolve();
    EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(big.IsLocation(LOCATION_GRAVE));
  }
  Board board;
  Card dragon = board.Place(me, LOCATION_HAND, kDragon);
  Card a = board.Place(me, LOCATION_MZONE, Plain{.type = TYPE_EFFECT | TYPE_TOON, .level = 4});
  EXPECT_FALSE(board.CanSpecialSummon(dragon));
  // Toons in the hand count too: the 4 on the field falls short, and this one brings the total to
  // 8.
  Card b = board.Place(me, LOCATION_HAND, Plain{.type = TYPE_EFFECT | TYPE_TOON, .level = 4});
  board.SpecialSummon(dragon).Choose({a, b}).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(b.IsLocation(LOCATION_GRAVE));
  // A Level 1 Toon counts as well.
  Board low;
  Card second = low.Place(me, LOCATION_HAND, kDragon);
  Card seven = low.Place(me, LOCATION_MZONE, Plain{.type = TYPE_EFFECT | TYPE_TOON, .level = 7});
  Card one = low.Place(me, LOCATION_MZONE, Plain{.type = TYPE_EFFECT | TYPE_TOON, .level = 1});
  low.SpecialSummon(second).Choose({seven, one}).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(one.IsLocation(LOCATION_GRAVE));
}

// It banishes only while the world stands and before it attacks, and cannot attack afterwards.
TEST(Toon, TheDragonBanishesInsteadOfAttacking) {
  Board board;
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  Card target = board.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanActivate(dragon, 0));
  PlaceWorld(board);
  board.Activate(dragon, 0).Choose({target}).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
  // The first target is banished, so without a new one the next check would fail for lack of a
  // target.
  board.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanActivate(dragon, 0));  // once per turn
  EXPECT_FALSE(board.CanAttack(dragon));

  Board other;
  Card second = other.Place(me, LOCATION_MZONE, kDragon);
  other.Place(opponent, LOCATION_MZONE, Plain{.attack = 0});
  PlaceWorld(other);
  other.Attack(second).Resolve();
  // Back in a Main Phase, where the effect could otherwise be used, so the attack already made is
  // what rules it out.
  other.ToMainPhase2().Resolve();
  EXPECT_FALSE(other.CanActivate(second, 0));
}

}  // namespace
