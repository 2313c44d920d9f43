/*
 * Two tests run a small duel and make the same script-style reads twice, first with `past_watched`
 * off and then on, comparing what a recording observer heard. The quiet first half shows that the
 * flag gates the notices. In the second half the engine's own work runs before the reads and must
 * also leave the record empty. The record is never cleared, so each emptiness check has to come
 * before the reads that fill it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle.h"
#include "card_database.h"
#include "choices.h"
#include "game.h"
#include "turn/turn.h"
#include "zones/piles.h"

namespace {

// Gives the same answer, a list holding just 0, to every question, so a run never depends on a
// choice.
struct FirstAnswer : engine::Chooser {
  std::vector<int> Choose(const engine::Question&) override { return {0}; }
};

// Appends in call order and keeps repeats, so a comparison checks order and count as well as
// content. `told` drops the card, so it can't show whose past was read.
struct PastReads : engine::Observer {
  std::vector<engine::Past> told;
  std::vector<Card> named;        // by the battle's records
  std::vector<Card> controllers;  // whose controller was read
  void ReadPast(Card, engine::Past what) override { told.push_back(what); }
  void NamedByBattle(Card card) override { named.push_back(card); }
  void ReadControler(Card card) override { controllers.push_back(card); }
};

// The observer hears of each read of what a card's last move wrote, through the card's own calls
// and only while the duel watches for them; the moves and summons themselves read nothing, not
// even the card's controller.
TEST(PastReads, AreToldOnlyOfAWatchedDuelAndOnlyOfTheCardsCalls) {
  using engine::Past;
  FirstAnswer players;
  PastReads reads;
  engine::CardDatabase no_data;
  // Declared after the objects it is given, and so destroyed before them.
  engine::Game duel({}, no_data, StandardScripts(), players, reads);
  engine::StartInMainPhase(PLAYER_0, 3);
  const Card monster = duel.NewCard(PLAYER_0, PrintedData{.code = 1,
                                                          .type = TYPE_MONSTER | TYPE_NORMAL,
                                                          .attribute = ATTRIBUTE_EARTH,
                                                          .race = RACE_WARRIOR,
                                                          .level = 4});
  duel.LayOut(monster, {PLAYER_0, LOCATION_HAND, engine::kOnTop, POS_FACEDOWN_DEFENSE});
  // The results are thrown away because only the notices matter. The order of these calls fixes
  // the order of `expected` below, so change both together.
  const auto read_all = [monster] {
    (void)monster.GetReason();
    (void)monster.IsReason(REASON_EFFECT);
    (void)monster.GetReasonCard();
    (void)monster.GetReasonEffect();
    (void)monster.IsReasonPlayer(PLAYER_0);
    (void)monster.IsPreviousLocation(LOCATION_MZONE);
    (void)monster.GetPreviousSequence();
    (void)monster.IsPreviousPosition(POS_FACEUP);
    (void)monster.IsPreviousControler(PLAYER_0);
    (void)monster.IsSpecialSummoned();
    (void)monster.IsSummonLocation(LOCATION_HAND);
    (void)monster.GetSummonPlayer();
    (void)monster.GetMaterialCount();
  };
  const auto move_on = [monster] {
    Duel::SpecialSummon(monster, PLAYER_0, {});
    Duel::SendtoGrave(monster, REASON_EFFECT);
  };
  move_on();
  read_all();
  EXPECT_TRUE(reads.told.empty());

  // Set before the moves are repeated, so that a notice sent by a summon or a move would show up.
  duel.past_watched = true;
  // The first round left the monster in the Graveyard; this puts it back in the hand, where that
  // round began.
  Duel::SendtoHand(monster, REASON_EFFECT);
  move_on();
  // Shows that the moves took place, without which an empty record would prove nothing.
  ASSERT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(reads.told.empty()) << "by the moves themselves";
  EXPECT_TRUE(reads.controllers.empty()) << "by the moves themselves";
  read_all();
  // One entry for each call in `read_all`. `GetReason` and `IsReason` both give `kReason`;
  // `IsPreviousLocation` and `GetPreviousSequence` both give `kPreviousPlace`.
  const std::vector<Past> expected = {
      Past::kReason,        Past::kReason,           Past::kReasonCard,
      Past::kReasonEffect,  Past::kReasonPlayer,     Past::kPreviousPlace,
      Past::kPreviousPlace, Past::kPreviousPosition, Past::kPreviousControler,
      Past::kSummonType,    Past::kSummonPlace,      Past::kSummonPlayer,
      Past::kMaterials};
  EXPECT_EQ(reads.told, expected);
}

// Each card that a script finds in the battle's records is told, and each read of a card's
// controller, only while the duel watches; the engine's own sums of the battle tell nothing.
TEST(PastReads, TellTheBattlesCardsThatAScriptFindsAndTheControllersItReads) {
  FirstAnswer players;
  PastReads reads;
  engine::CardDatabase no_data;
  engine::Game duel({}, no_data, StandardScripts(), players, reads);
  engine::StartInMainPhase(PLAYER_0, 3);
  // The code also sets the attack: code 2 gives 2000 and code 1 gives 1000.
  const auto monster = [&duel](Player side, Passcode code, int sequence) {
    const Card card = duel.NewCard(side, PrintedData{.code = code,
                                                     .type = TYPE_MONSTER | TYPE_NORMAL,
                                                     .attribute = ATTRIBUTE_EARTH,
                                                     .race = RACE_WARRIOR,
                                                     .level = 4,
                                                     .attack = 1000 * code});
    duel.LayOut(card, {side, LOCATION_MZONE, sequence, POS_FACEUP_ATTACK});
    return card;
  };
  const Card attacker = monster(PLAYER_0, 2, 0);
  const Card target = monster(PLAYER_1, 1, 0);
  engine::Battle& battle = engine::CurrentBattle();
  // The battle is filled in directly, with no attack declared through the turn.
  battle.attacker = engine::Fighter::Of(attacker);
  battle.target = engine::Fighter::Of(target);
  battle.declared = true;
  const auto read_all = [&] {
    (void)Duel::GetAttacker();
    (void)Duel::GetAttackTarget();
    (void)Duel::GetBattleMonster(PLAYER_1);
    (void)attacker.GetBattleTarget();
    (void)target.IsControler(PLAYER_1);
  };
  read_all();
  EXPECT_TRUE(reads.named.empty());
  EXPECT_TRUE(reads.controllers.empty());

  duel.past_watched = true;
  const engine::Outcome outcome = engine::CalculateOutcome();
  // 2000 attack against 1000, both in attack position, so the sums really did use the two
  // fighters.
  EXPECT_TRUE(outcome.target_loses);
  EXPECT_TRUE(reads.named.empty()) << "by the battle's own sums";
  EXPECT_TRUE(reads.controllers.empty()) << "by the battle's own sums";
  read_all();
  // `GetAttacker` names the attacker; the next three calls each name the target, repeats included.
  // `IsControler` adds no name, and is the one call that reports a controller read.
  EXPECT_EQ(reads.named, (std::vector<Card>{attacker, target, target, target}));
  EXPECT_EQ(reads.controllers, std::vector<Card>{target});
}

}  // namespace
