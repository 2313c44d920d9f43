/*
 * Plays short duels on a Board for two Iron Chain cards and checks where the cards end up, their
 * ATK, both players' life points and what a link declares. Each test places cards, starts an
 * activation or an attack, and ends the call sequence with Resolve before it reads any result.
 * Answers and interruptions such as Choose, Meanwhile and Inspect are attached in between.
 */
#include "board.h"

namespace {

constexpr Passcode kSynchro = 19974580, kBurner = 26157485;

const Plain kIronChain = {.setcodes = {SET_IRON_CHAIN}};

TEST(IronChain, TheSynchroBanishesEveryIronChainMonsterInTheGraveyardFor200Each) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  board.Place(me, LOCATION_MZONE, kIronChain);
  Group banished = board.Fill(me, LOCATION_GRAVE, 5, kIronChain);
  // The Spell shares the set code but is no monster, so it stays behind and adds nothing: five
  // monsters at 200 each give 1000.
  Card spell = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_IRON_CHAIN}});
  board.Activate(synchro, 0).Resolve();
  for (Card card : banished) EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(synchro.GetAttack(), 2300 + 1000);
  // Only the Spell is left in the Graveyard now, so there is also nothing to banish.
  EXPECT_FALSE(board.CanActivate(synchro, 0));
  board.EndTurn().Resolve();
  EXPECT_EQ(synchro.GetAttack(), 2300);
}

TEST(IronChain, TheSynchroTurnedFacedownBanishesNothing) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card kept = board.Place(me, LOCATION_GRAVE, kIronChain);
  board.Activate(synchro, 0)
      .Meanwhile([&] { Duel::ChangePosition(synchro, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
}

TEST(IronChain, TheSynchroMillsThreeOnlyWhenItDamagesTheOpponent) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  board.Attack(synchro).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 3);

  Board defended({.turn_player = opponent});
  Card mine = defended.Place(me, LOCATION_MZONE, kSynchro);
  Card attacker = defended.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The Synchro loses by 3000 - 2300 = 700, so the damage falls on its own player and nothing is
  // milled.
  defended.Attack(attacker, mine).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7300);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 0);
}

TEST(IronChain, TheBurnerSendsAnIronChainEvenItselfFor800Damage) {
  Board board;
  Card burner = board.Place(me, LOCATION_MZONE, kBurner);
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Activate(burner).Resolve();
  EXPECT_TRUE(burner.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 7200);
  EXPECT_EQ(Duel::GetLP(me), 8000);

  Board twice;
  Card other = twice.Place(me, LOCATION_MZONE, kBurner);
  Card fodder = twice.Place(me, LOCATION_MZONE, kIronChain);
  // With the fodder gone, the burner itself could still be sent, so a lack of material does not
  // explain the refusal below.
  twice.Place(me, LOCATION_MZONE, kIronChain, {.position = POS_FACEDOWN_DEFENSE});
  twice.Activate(other).Choose({fodder}).Resolve();
  EXPECT_FALSE(twice.CanActivate(other));
}

// The Synchro's banishment is declared for no player: here the cards are the opponent's.
TEST(IronChain, TheSynchrosBanishmentIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(opponent, LOCATION_MZONE, kSynchro);
  board.Fill(opponent, LOCATION_GRAVE, 2, kIronChain);
  board.Activate(synchro, 0)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_REMOVE, 1, PLAYER_0, LOCATION_GRAVE); })
      .Resolve();
}

// The burner's opponent and damage are the link's target, and declared as such.
TEST(IronChain, TheBurnersDamageIsDeclared) {
  Board board;
  Card burner = board.Place(me, LOCATION_MZONE, kBurner);
  board.Activate(burner)
      .Inspect([] {
        // The assertion leaves only this lambda, and keeps an empty optional from being
        // dereferenced.
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_DAMAGE);
        ASSERT_TRUE(info.has_value());
        // The count is 0 because no cards are involved; the amount travels in param.
        EXPECT_EQ(std::tuple(info->count, info->player, info->param), std::tuple(0, opponent, 800));
      })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7200);
}

}  // namespace
