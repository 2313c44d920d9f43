/*
 * Checks a Spell, a Burner and a Bomber on simulated boards, along with the Bomb Token that the
 * Spell and the Bomber can put on the opponent's field. Actions are scripted on a Board and
 * finished with Resolve, after which Life Points and card locations are read. The Duel queries
 * take no Board and answer for the one made last, so checks on an earlier Board have to come
 * before the next is created.
 */
#include "board.h"

namespace {

constexpr Passcode kSpell = 11654067, kBurner = 17415895, kBomber = 22411609;

// Its Level of 4 gives the expected burn: 4 times 100 is 400.
const Plain kVolcanicPyro = {
    .setcodes = {SET_VOLCANIC}, .attribute = ATTRIBUTE_FIRE, .race = RACE_PYRO, .level = 4};

// The Token is made during a resolution, so a test has no handle to it and looks it up by code.
// The result tests false when that side has none.
Card TheBomb(Player side) {
  return Duel::GetFirstMatchingCard(
      Own(side, LOCATION_MZONE).Where([](Card c) { return c.IsCode(TOKEN_BOMB); }));
}

// A Volcanic Pyro sent from the Deck burns for its Level; one of another archetype asks nothing.
TEST(Volcanic, TheSpellBurnsForTheLevelOfAVolcanicPyro) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card pyro = board.Place(me, LOCATION_DECK, kVolcanicPyro);
  board.Place(me, LOCATION_DECK, {.race = RACE_WARRIOR});
  // This Pyro can be sent too, as the second board shows, so the choice above it must be explicit.
  // It also stays in the Deck as a target, which makes the later refusal a matter of the
  // once-per-turn limit.
  board.Place(me, LOCATION_DECK, {.race = RACE_PYRO});
  board.Activate(spell).Choose({pyro}).Yes().Option(aux::Stringid(kSpell, 2)).Resolve();
  EXPECT_TRUE(pyro.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 400);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSpell)));

  Board other;
  Card second = other.Place(me, LOCATION_HAND, kSpell);
  Card plain = other.Place(me, LOCATION_DECK, {.race = RACE_PYRO});
  other.Activate(second).Resolve();  // no question follows
  EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(Volcanic, TheSpellMayGiveABombOrNothing) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  board.Place(me, LOCATION_DECK, kVolcanicPyro);
  // Option 3 is the Bomb where option 2 was the burn; only one is carried out, so Life Points stay
  // at 8000.
  board.Activate(spell).Yes().Option(aux::Stringid(kSpell, 3)).Resolve();
  Card bomb = TheBomb(opponent);
  ASSERT_TRUE(bomb);
  EXPECT_TRUE(bomb.IsFaceup());
  EXPECT_EQ(Duel::GetLP(opponent), 8000);

  Board declined;
  Card other = declined.Place(me, LOCATION_HAND, kSpell);
  declined.Place(me, LOCATION_DECK, kVolcanicPyro);
  declined.Activate(other).No().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_FALSE(TheBomb(opponent));
}

// The Bomb it may give is declared as possible of no player, its summon of the Spell's player.
TEST(Volcanic, TheSpellDeclaresItsPossibleBombOfNoPlayer) {
  // The opponent plays the Spell so that the two expected players differ: PLAYER_0 for the Token,
  // the activating player for the summon.
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_HAND, kSpell);
  board.Place(opponent, LOCATION_DECK, kVolcanicPyro);
  board.Activate(spell)
      .Inspect([] {
        for (auto [category, player] :
             {std::pair{CATEGORY_TOKEN, PLAYER_0}, {CATEGORY_SPECIAL_SUMMON, opponent}}) {
          std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(1, category);
          // A failed assertion leaves the lambda here, before the empty optional would be
          // dereferenced.
          ASSERT_TRUE(info.has_value());
          EXPECT_EQ(info->count, 1);
          EXPECT_EQ(info->player, player);
        }
      })
      .No()
      .Resolve();
}

// A destroyed Bomb hurts whoever controlled it then; one that is Tributed hurts nobody.
TEST(Volcanic, TheBombHurtsItsControllerWhenDestroyed) {
  Board board;
  Card bomber = board.Place(me, LOCATION_MZONE, kBomber);
  board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(bomber, 1).Resolve();
  Card bomb = TheBomb(opponent);
  ASSERT_TRUE(bomb);
  board.Destroy(me, bomb).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // A new card to pay the cost with, so the refusal can only come from the limit.
  board.Place(me, LOCATION_HAND, Plain{});
  EXPECT_FALSE(board.CanActivate(bomber, 1));

  for (bool destroyed : {true, false}) {
    Board taken;
    Card other = taken.Place(me, LOCATION_MZONE, kBomber);
    taken.Place(me, LOCATION_HAND, Plain{});
    taken.Activate(other, 1).Resolve();
    Card token = TheBomb(opponent);
    taken.Do(me, [&](const Call&) { Duel::GetControl(token, me); }).Resolve();
    if (destroyed) {
      taken.Destroy(opponent, token).Resolve();
    } else {
      taken.Tribute(me, token).Resolve();
    }
    EXPECT_EQ(Duel::GetLP(me), destroyed ? 7500 : 8000);
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
  }
}

// With the opponent's zones filled before it resolves, the discarded card stays spent.
TEST(Volcanic, TheBomberKeepsItsCostWhenNoZoneIsLeft) {
  Board board;
  Card bomber = board.Place(me, LOCATION_MZONE, kBomber);
  Card discarded = board.Place(me, LOCATION_HAND, Plain{});
  // One zone stays open so that the effect can be activated; it is filled before the resolution.
  board.Fill(opponent, LOCATION_MZONE, 4);
  board.Activate(bomber, 1)
      .Meanwhile([&] { board.Place(opponent, LOCATION_MZONE, Plain{}); })
      .Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(TheBomb(opponent));
}

TEST(Volcanic, TheBomberSearchesAnotherVolcanicOncePerTurn) {
  Board board;
  Card bomber = board.Place(me, LOCATION_HAND, kBomber);
  Card wanted = board.Place(me, LOCATION_DECK, kSpell);
  // A decoy: another copy of the Bomber must not be offered by its own search.
  board.Place(me, LOCATION_DECK, kBomber);
  board.Summon(bomber)
      .Trigger(bomber)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Offering({wanted})
      .Choose({wanted})
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
  // Puts a target back in the Deck, so the second copy is silent because of the limit by name.
  board.Place(me, LOCATION_DECK, kSpell);
  Card second = board.Place(me, LOCATION_GRAVE, kBomber);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// Summoned by an effect that goes on to a further step, it still searches once that effect is over.
TEST(Volcanic, TheBomberSearchesAfterAnEffectThatGoesOn) {
  Board board;
  Card bomber = board.Place(me, LOCATION_HAND, kBomber);
  Card wanted = board.Place(me, LOCATION_DECK, kSpell);
  Card after = board.Place(me, LOCATION_HAND);
  // The summon is not the last thing to happen in that effect, so a trigger that could miss its
  // timing would be lost here.
  board.SummonAmidEffect(bomber, after).Trigger(bomber).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}

// The damage and the attack exclude each other in both orders: the first board burns and then
// cannot attack, the second attacks and then cannot burn.
TEST(Volcanic, TheBurnerBurnsOnlyInPlaceOfAnAttack) {
  Board board;
  Card burner = board.Place(me, LOCATION_MZONE, kBurner);
  board.Activate(burner).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_FALSE(board.CanActivate(burner));
  EXPECT_FALSE(board.CanAttack(burner));

  Board attacked;
  Card other = attacked.Place(me, LOCATION_MZONE, kBurner);
  attacked.Attack(other).Resolve();
  // Back in a Main Phase, the refusal is due to the attack and not to the Battle Phase.
  attacked.ToMainPhase2().Resolve();
  EXPECT_FALSE(attacked.CanActivate(other));
}

}  // namespace
