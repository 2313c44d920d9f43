#include "board.h"

namespace {

constexpr Passcode kSerpent = 23931679;

const Plain kWater = {.attribute = ATTRIBUTE_WATER};
const Plain kFire = {.attribute = ATTRIBUTE_FIRE};

// When the sea arrives, each player keeps the non-WATER monster that player picks; WATER
// monsters are never counted.
TEST(KairyuShin, EachPlayerKeepsOneNonWaterMonsterUnderTheSea) {
  Board board;
  board.Place(me, LOCATION_MZONE, kSerpent);
  Card kept = board.Place(me, LOCATION_MZONE, kFire);
  Card sent = board.Place(me, LOCATION_MZONE, {});
  Card water = board.Place(me, LOCATION_MZONE, kWater);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  Card their_other = board.Place(opponent, LOCATION_MZONE, kFire);
  board.Settle().Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_MZONE) && their_other.IsLocation(LOCATION_MZONE));
  board.Place(me, LOCATION_FZONE, CARD_UMI);
  board.Settle().Choose({kept}).By(opponent).Choose({their_other}).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE) && water.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(their_other.IsLocation(LOCATION_MZONE));
}

// A second non-WATER monster cannot be Normal Summoned, and comes face-down when Special
// Summoned; WATER monsters are not barred.
TEST(KairyuShin, TheSeaBarsASecondNonWaterMonster) {
  Board board;
  board.Place(me, LOCATION_FZONE, CARD_UMI);
  board.Place(me, LOCATION_MZONE, kSerpent);
  board.Place(me, LOCATION_MZONE, kFire);
  EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, {})));
  EXPECT_TRUE(board.CanSummon(board.Place(me, LOCATION_HAND, kWater)));
  Card special = board.Place(me, LOCATION_HAND, {});
  board.SummonByEffect(special).Resolve();
  EXPECT_TRUE(special.IsFacedown());
  // The same holds for the opponent once they control one.
  board.Place(opponent, LOCATION_MZONE, kFire);
  Card barred = board.Place(opponent, LOCATION_HAND, {});
  EXPECT_FALSE(Duel::IsPlayerCanSummon(opponent, SUMMON_TYPE_NORMAL, barred));
  Duel::SendtoGrave(Duel::GetFieldCard(opponent, LOCATION_MZONE, 0), REASON_RULE);
  // The opponent, with no non-WATER monster, summons face-up.
  Card theirs = board.Place(opponent, LOCATION_HAND, {});
  board.SummonByEffect(theirs).Resolve();
  EXPECT_TRUE(theirs.IsFaceup());
}

TEST(KairyuShin, WithoutTheSeaNothingIsSentOrBarred) {
  Board board;
  Card umi = board.Place(me, LOCATION_FZONE, CARD_UMI);
  board.Place(me, LOCATION_MZONE, kSerpent);
  Card first = board.Place(me, LOCATION_MZONE, {});
  board.Settle().Resolve();
  Duel::SendtoGrave(umi, REASON_RULE);
  Card second = board.Place(me, LOCATION_MZONE, kFire);
  board.Settle().Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(board.CanSummon(board.Place(me, LOCATION_HAND, {})));
}

// The kept monster stays chosen: a newcomer goes, not the one kept.
TEST(KairyuShin, TheKeptMonsterStaysChosen) {
  Board board;
  board.Place(me, LOCATION_FZONE, CARD_UMI);
  board.Place(me, LOCATION_MZONE, kSerpent);
  Card kept = board.Place(me, LOCATION_MZONE, {});
  board.Settle().Resolve();
  Card newcomer = board.Place(me, LOCATION_MZONE, kFire);
  board.Settle().Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(newcomer.IsLocation(LOCATION_GRAVE));
}

// Once the kept monster has left, the side keeps one again: its player picks among several that
// come at once, and one that stands alone is kept against a later newcomer.
TEST(KairyuShin, AKeptMonsterThatLeftIsReplaced) {
  Board board;
  board.Place(me, LOCATION_FZONE, CARD_UMI);
  board.Place(me, LOCATION_MZONE, kSerpent);
  Card kept = board.Place(me, LOCATION_MZONE, {});
  board.Settle().Resolve();
  Duel::SendtoGrave(kept, REASON_RULE);
  Card picked = board.Place(me, LOCATION_MZONE, {});
  Card other = board.Place(me, LOCATION_MZONE, kFire);
  board.Settle().Choose({picked}).Resolve();
  EXPECT_TRUE(picked.IsLocation(LOCATION_MZONE) && other.IsLocation(LOCATION_GRAVE));

  Duel::SendtoGrave(picked, REASON_RULE);
  Card alone = board.Place(me, LOCATION_MZONE, kFire);
  board.Settle().Resolve();
  Card newcomer = board.Place(me, LOCATION_MZONE, {});
  board.Settle().Resolve();
  EXPECT_TRUE(alone.IsLocation(LOCATION_MZONE) && newcomer.IsLocation(LOCATION_GRAVE));
}

TEST(KairyuShin, TheSerpentSearchesTheSeaOrASeaSpellTrap) {
  Board board;
  Card serpent = board.Place(me, LOCATION_MZONE, kSerpent);
  Card umi = board.Place(me, LOCATION_DECK, CARD_UMI);
  Card stealth = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_SEA_STEALTH}});
  board.Place(me, LOCATION_DECK,
              {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_KAIRYU_SHIN}});
  board.Activate(serpent).Offering({umi, stealth}).Choose({stealth}).Resolve();
  EXPECT_TRUE(stealth.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(serpent));
}

// A monster of another Attribute cannot turn itself round to pay for its effect while its player,
// either player, controls a face-up non-WATER monster; a WATER one can.
TEST(KairyuShin, TheSeaBarsPositionCostsOfNonWaterMonsters) {
  for (Player who : {me, opponent}) {
    for (auto [attribute, allowed] : {std::pair(ATTRIBUTE_FIRE, false), {ATTRIBUTE_WATER, true}}) {
      Board board({.turn_player = who});
      board.Place(me, LOCATION_FZONE, CARD_UMI);
      board.Place(me, LOCATION_MZONE, kSerpent);
      board.Place(who, LOCATION_MZONE, {});
      Card turning = board.Place(who, LOCATION_MZONE,
                                 {.type = TYPE_MONSTER | TYPE_EFFECT, .attribute = attribute});
      Ignition(turning, LOCATION_MZONE)
          .SetCost(Cost::SelfChangePosition(POS_FACEUP_DEFENSE))
          .SetOperation({})
          .Register();
      SCOPED_TRACE(who == me ? "mine" : "the opponent's");
      EXPECT_EQ(board.CanActivate(turning), allowed) << int(attribute);
    }
  }
}

TEST(KairyuShin, TheSeaBarsTheFlipSummonOfASecondNonWaterMonster) {
  Board board({.turn = 3});
  board.Place(me, LOCATION_FZONE, CARD_UMI);
  board.Place(me, LOCATION_MZONE, kSerpent);
  Card set = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Settle().Resolve();
  EXPECT_TRUE(board.CanReposition(set));
  board.Place(me, LOCATION_MZONE, kFire);
  board.Settle().Resolve();
  EXPECT_FALSE(board.CanReposition(set));
}

// A second non-WATER monster that arrives during the Damage Step stays until damage calculation is
// over, then goes.
TEST(KairyuShin, NothingIsSentBeforeDamageCalculationIsOver) {
  Board board;
  board.Place(me, LOCATION_FZONE, CARD_UMI);
  board.Place(me, LOCATION_MZONE, kSerpent);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  board.Settle().Resolve();
  Card defender = board.Place(opponent, LOCATION_MZONE,
                              {.attribute = ATTRIBUTE_WATER, .attack = 500, .defense = 500},
                              {.position = POS_FACEUP_DEFENSE});
  Card taken = board.Place(opponent, LOCATION_MZONE, kFire);
  bool stayed = false;
  Card grab = board.PlaceQuick(
      me, TYPE_TRAP, {.operation = [taken](const Call& call) { Duel::GetControl(taken, call.tp); }},
      EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL);
  Card look = board.PlaceQuick(
      me, TYPE_TRAP,
      {.operation = [taken, &stayed](const Call&) { stayed = taken.IsLocation(LOCATION_MZONE); }},
      EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL);
  board.Attack(attacker, defender)
      .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, grab)
      .RespondWhen([] { return Duel::GetCurrentPhase() == PHASE_DAMAGE_CAL; }, look)
      .Resolve();
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(taken.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(attacker.IsLocation(LOCATION_MZONE));
}

// The Serpent's search is chosen at resolution and declared for no player: here the cards are the
// opponent's.
TEST(KairyuShin, TheSerpentsSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card serpent = board.Place(opponent, LOCATION_MZONE, kSerpent);
  board.Place(opponent, LOCATION_DECK, CARD_UMI);
  board.Activate(serpent)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

}  // namespace
