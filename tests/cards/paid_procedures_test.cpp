/*
 * Plays out monsters that pay for their own summon with tributes, discards or cards sent away, and
 * then the effects they have once they are out. Each test builds its own Board, places cards
 * straight into their locations, asks whether a summon or an activation is possible, and runs the
 * play with Resolve() before reading the result. The choices and any Meanwhile() step are chained
 * onto the play ahead of Resolve(). Refusals are mostly paired with a setup that is accepted and
 * differs in one point, so that point must be what decides. Life points start at 8000, which the
 * damage and recovery figures rely on.
 */
#include "board.h"

namespace {

// Given along with kTrap, this lays the trap face-down. The distinction matters below: a face-down
// trap of the player's own pays for 13250922, while a face-down one of the opponent's does not pay
// for 13821299.
constexpr Lying kSet = {.position = POS_FACEDOWN};
const Plain kTrap = {.type = TYPE_TRAP | TYPE_CONTINUOUS};

TEST(PaidProcedures, NoEffectSummonsThoseThatNeedTheirProcedure) {
  for (Passcode code : {10000, 12338068, 13250922, 13821299}) {
    Board board;
    // Two monsters stand ready as ordinary tributes, so a refused Normal Summon or Set is not for
    // want of something to tribute.
    board.Fill(me, LOCATION_MZONE, 2);
    Card monster = board.Place(me, LOCATION_HAND, code);
    EXPECT_FALSE(board.CanSummon(monster) || board.CanSet(monster)) << code;
    Card spent = board.Place(me, LOCATION_GRAVE, code);
    // Marks the card as already summoned properly once. Without this, the general rule on reviving
    // such monsters would keep it in the Graveyard, and the test would not show that its own
    // condition refuses the effect.
    spent.CompleteProcedure();
    board.SummonByEffect(spent).Resolve();
    EXPECT_TRUE(spent.IsLocation(LOCATION_GRAVE)) << code;
  }
}

TEST(PaidProcedures, TributesTotallingTenThousandGiveAsMuch) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 10000);
  board.Fill(opponent, LOCATION_MZONE, 5);  // only the player's own zones count
  board.Fill(me, LOCATION_MZONE, 4);
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  // This one monster carries the whole cost: 5000 ATK plus 5000 DEF is 10000. It also fills the
  // fifth zone, so its tribute has to make the room for the summon.
  Card giant = board.Place(me, LOCATION_MZONE, {.attack = 5000, .defense = 5000});
  board.SpecialSummon(monster).Choose(giant).Resolve();
  EXPECT_TRUE(giant.IsReason(REASON_RELEASE) && giant.IsReason(REASON_COST));
  EXPECT_EQ(monster.GetAttack(), 10000);
  EXPECT_EQ(monster.GetDefense(), 10000);

  board.Destroy(opponent, monster).Resolve();
  // Ignoring the conditions gets past the refusal that the first test checks. No tributes are paid
  // this time, and the 10000 of the earlier summon must not linger, so the attack is 0.
  board.SummonByEffect(monster, {.ignore_conditions = true}).Resolve();
  EXPECT_TRUE(monster.IsOnField());
  EXPECT_EQ(monster.GetAttack(), 0);
}

// The largest pool: seven monsters of the player's own, the Extra Monster Zones among them. The two
// there reach 10000 alone but free no Main Monster Zone; short of them the total falls short.
TEST(PaidProcedures, TributesFromAFullFieldFreeAMainMonsterZone) {
  // In the weak run seven monsters give 7 x (700 + 700) = 9800, just under the 10000 needed. In
  // the strong run the two extra ones give 2 x (2500 + 2500) = 10000.
  for (bool strong : {false, true}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, 10000);
    Group main = board.Fill(me, LOCATION_MZONE, 5, {.attack = 700, .defense = 700});
    Plain extra = {
        .type = TYPE_FUSION, .attack = strong ? 2500 : 700, .defense = strong ? 2500 : 700};
    Card left = board.Place(me, LOCATION_EMZONE, extra, {.sequence = 0});
    Card right = board.Place(me, LOCATION_EMZONE, extra, {.sequence = 1});
    if (!strong) {
      EXPECT_FALSE(board.CanSpecialSummon(monster));
      continue;
    }
    Card freed = main.GetFirst();
    // The third tribute is needed for its zone, not its stats. It lifts the total to 11400, yet
    // the attack checked below is still 10000, so the monster gains a fixed value and not the sum
    // paid.
    board.SpecialSummon(monster).Choose({left, right, freed}).Resolve();
    for (Card tribute : {left, right, freed}) EXPECT_TRUE(tribute.IsReason(REASON_RELEASE));
    // Seven monsters less three tributes, plus the one summoned, leaves five.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 5);
    EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE) && monster.GetSequence() < 5);
    EXPECT_EQ(monster.GetAttack(), 10000);
  }
}

TEST(PaidProcedures, TheNamedFieldSpellSweepsAllButItsMonster) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 10485110);
  // A monster that is not the named tribute: alone it does not allow the summon, and it is missing
  // from the offer further down.
  Card other = board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  Card tribute = board.Place(me, LOCATION_MZONE, 37721209);
  // Backing out of the tribute choice must leave everything as it was, with the monster still in
  // hand and the tribute on the field.
  board.SpecialSummon(monster).ChooseNothing().Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND) && tribute.IsOnField());
  board.SpecialSummon(monster).Offering({tribute}).Choose(tribute).Resolve();
  board.Destroy(opponent, other).Resolve();

  Card field = board.Place(me, LOCATION_FZONE, {.code = CARD_UMI, .type = TYPE_SPELL | TYPE_FIELD});
  EXPECT_FALSE(board.CanActivate(monster));
  // One card from each place the sweep must reach besides the monster zones: the opponent's hand,
  // the player's own hand and the opponent's face-up trap.
  Group swept = board.Fill(opponent, LOCATION_HAND, 1) + board.Place(me, LOCATION_HAND) +
                board.Place(opponent, LOCATION_SZONE, kTrap);
  board.Activate(monster).Resolve();
  EXPECT_TRUE(field.IsReason(REASON_COST));
  for (Card card : swept) EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(monster.IsOnField());
}

TEST(PaidProcedures, ASweeperThatLeftMeanwhileIsSweptToo) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 10485110);
  board.Place(me, LOCATION_FZONE, {.code = CARD_UMI, .type = TYPE_SPELL | TYPE_FIELD});
  Card other = board.Place(opponent, LOCATION_MZONE);
  // The monster is in the hand by the time its effect resolves. It is spared only as the card
  // still on the field, and the sweep takes in hands, so it goes to the Graveyard with the rest.
  board.Activate(monster).Meanwhile([&] { Duel::SendtoHand(monster, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_GRAVE));
}

TEST(PaidProcedures, TributingEverythingSumsThePrintedAttack) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 12338068);
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  Group monsters = board.Fill(me, LOCATION_MZONE, 4);
  // The extra 500 must not show in the final attack, since the printed values are what is added
  // up.
  board.Affect(monsters[0], EFFECT_UPDATE_ATTACK, 500);
  board.Place(me, LOCATION_MZONE, 10000);  // its "?" adds nothing
  // A single monster that cannot be tributed blocks the summon although four others could be,
  // because the cost is the whole field. Lifting the ban makes it payable again.
  Effect ban = board.Affect(monsters[1], EFFECT_UNRELEASABLE_NONSUM, true);
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  ban.Reset();
  board.SpecialSummon(monster).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
  Card wall = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
  // The target is in Defense Position, so the 3000 lost here is piercing damage: the summed attack
  // less the wall's defense. Counting the 500 boost would leave the opponent at 4500.
  board.Attack(monster, wall).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 5000);
}

TEST(PaidProcedures, TheFurtherNormalSummonLocksOtherTypesAndItsTributeRecovers) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 13224603);
  // A Special Summoned monster does not serve as the tribute; the Normal Summoned one that follows
  // does.
  board.Place(me, LOCATION_MZONE, {}, {.summoned = SUMMON_TYPE_SPECIAL});
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  Card normal = board.Place(me, LOCATION_HAND);
  board.Summon(normal).Resolve();
  board.SpecialSummon(monster).Choose(normal).Resolve();

  Card dragon = board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON, .level = 6});
  // The monster is itself the tribute for the Level 6 Dragon, so one activation covers both the
  // further summon and the recovery: 8000 + 2050 = 10050.
  board.Activate(monster).Choose(monster).Resolve();
  EXPECT_TRUE(dragon.IsTributeSummoned());
  EXPECT_EQ(Duel::GetLP(me), 10050);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, normal));
  EXPECT_TRUE(
      Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_GRAVE, {.race = RACE_DRAGON})));
}

TEST(PaidProcedures, TheFurtherNormalSummonIsOncePerTurnByName) {
  Board board;
  // Two Normal Summons are allowed this turn and a second monster stays in the hand, so the
  // refusal at the end comes from the limit by name and not from having nothing left to summon.
  board.Affect(me, EFFECT_SET_SUMMON_COUNT_LIMIT, 2);
  Group copies = Group::FromCards(
      {board.Place(me, LOCATION_GRAVE, 13224603), board.Place(me, LOCATION_GRAVE, 13224603)});
  for (Card copy : copies) board.SummonByEffect(copy).Resolve();
  Group hand = board.Fill(me, LOCATION_HAND, 2);
  board.Activate(copies[0]).Choose(hand[0]).Resolve();
  EXPECT_TRUE(hand[0].IsNormalSummoned());
  EXPECT_FALSE(board.CanActivate(copies[0]) || board.CanActivate(copies[1]));
}

TEST(PaidProcedures, TheTributeRecoversOnceATurn) {
  Board board;
  // Place() skips the summon itself, so the summon type is set by hand to the one the recovery
  // looks for. Two copies are tributed but only one pays out: 10050, not 12100.
  constexpr Lying kByItsProcedure = {.summoned = SUMMON_TYPE_SPECIAL + 1};
  Group copies = Group::FromCards({board.Place(me, LOCATION_MZONE, 13224603, kByItsProcedure),
                                   board.Place(me, LOCATION_MZONE, 13224603, kByItsProcedure)});
  for (Card copy : copies) board.Tribute(me, copy).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 10050);
}

TEST(PaidProcedures, OtherwiseSummonedItRecoversNothingAndSummonsOnlyThatTurn) {
  Board board;
  Card monster = board.Place(me, LOCATION_GRAVE, 13224603);
  board.Place(me, LOCATION_HAND);
  board.SummonByEffect(monster).Resolve();
  EXPECT_TRUE(board.CanActivate(monster));
  // Two turn ends bring the player's own turn round again. The refusal then means that the monster
  // was not summoned this turn, not that the opponent is playing.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(monster));
  board.Tribute(me, monster).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// Banished for a while and back, it is a card that was not summoned this turn.
TEST(PaidProcedures, BackFromABanishmentForAWhileItSummonsNothingMore) {
  Board board;
  Card monster = board.Place(me, LOCATION_GRAVE, 13224603);
  board.Place(me, LOCATION_HAND);
  board.SummonByEffect(monster).Resolve();
  ASSERT_TRUE(board.CanActivate(monster));
  board
      .Do(opponent,
          [&](const Call&) {
            Duel::Remove(monster, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
            Duel::ReturnToField(monster);
          })
      .Resolve();
  // Guards the next check: the monster must really be back on the field, or the refusal would
  // prove nothing.
  ASSERT_TRUE(monster.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(monster));
}

TEST(PaidProcedures, TwoSpellsOrTrapsPayAndTheDestructionCostsTheAttack) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 13250922);
  // One face-down card of the player's own is a card short, and the opponent's trap does not fill
  // the gap. With a second one the summon goes through, so face-down cards count.
  Group paid = board.Fill(me, LOCATION_SZONE, 1, kTrap, kSet);
  Card theirs = board.Place(opponent, LOCATION_SZONE, kTrap);
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  paid.AddCard(board.Place(me, LOCATION_SZONE, kTrap));
  board.SpecialSummon(monster).Choose(paid).Resolve();
  EXPECT_TRUE(paid[0].IsLocation(LOCATION_GRAVE) && paid[1].IsLocation(LOCATION_GRAVE));
  board.Activate(monster).Resolve();
  EXPECT_TRUE(theirs.IsReason(REASON_DESTROY));
  // A fresh target, so that the refusal cannot come from an empty field on the opponent's side.
  board.Place(opponent, LOCATION_SZONE, kTrap);
  EXPECT_FALSE(board.CanActivate(monster));
  EXPECT_FALSE(board.CanAttack(monster));
}

TEST(PaidProcedures, SentCardsNeedAZoneThatIsFreeAlready) {
  for (Passcode code : {13250922, 13821299}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, code);
    for (Player player : BOTH_PLAYERS) board.Fill(player, LOCATION_SZONE, 2, kTrap);
    board.Fill(me, LOCATION_MZONE, 4);
    EXPECT_TRUE(board.CanSpecialSummon(monster)) << code;
    // Fills the last zone with a card that also counts as a Trap. Sending it away would empty its
    // zone, but the zone must be free beforehand, so the summon is refused.
    board.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_TRAP});
    EXPECT_FALSE(board.CanSpecialSummon(monster)) << code;
  }
}

TEST(PaidProcedures, OnlyAFaceupTrapOfTheOpponentPays) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 13821299);
  board.Place(me, LOCATION_SZONE, kTrap);
  board.Place(opponent, LOCATION_SZONE, kTrap, kSet);
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  Card trap = board.Place(opponent, LOCATION_SZONE, kTrap);
  board.SpecialSummon(monster).Choose(trap).Resolve();
  EXPECT_TRUE(monster.IsOnField() && trap.IsLocation(LOCATION_GRAVE));
}

TEST(PaidProcedures, TheEquipCardMustHaveCountedFourTurns) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 14141448);
  Card tribute = board.Place(me, LOCATION_MZONE, 58192742);
  // With the tribute this makes five monsters, so the summon also depends on the zone the tribute
  // gives up. The counter is then tried on both sides of the limit, 3 and 4.
  board.Fill(me, LOCATION_MZONE, 4);
  Card equip = board.Equip(board.Place(me, LOCATION_SZONE, 40240595), tribute);
  equip.SetTurnCounter(3);
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  equip.SetTurnCounter(4);
  board.SpecialSummon(monster).Choose(tribute).Resolve();
  EXPECT_TRUE(monster.IsOnField());
}

TEST(PaidProcedures, ADiscardIsNeverTheMonsterItself) {
  for (Passcode code : {14536035, 14778250}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, code);
    // The raised Level is there so that a low Level is not what rules the monster out as its own
    // discard.
    board.Affect(monster, EFFECT_UPDATE_LEVEL, 2);
    EXPECT_FALSE(board.CanSpecialSummon(monster)) << code;
    Card dark = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK, .level = 5});
    board.SpecialSummon(monster).Choose(dark).Resolve();
    EXPECT_TRUE(monster.IsOnField() && dark.IsReason(REASON_DISCARD)) << code;
  }
}

TEST(PaidProcedures, ASmallDarkMonsterPaysOnlyForTheSend) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 14536035);
  Card small = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK});
  // Level 5 but not DARK, while the other card is DARK but too low in Level. Neither fits, so one
  // card must meet both demands to pay for the Special Summon.
  board.Place(me, LOCATION_HAND, {.level = 5});
  Card in_deck = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK});
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  board.Summon(monster).Resolve();
  board.Activate(monster).Resolve();
  EXPECT_TRUE(small.IsReason(REASON_DISCARD) && in_deck.IsLocation(LOCATION_GRAVE));
  // Restocks both the discard and the Deck card, so the refusal shows that the effect is spent for
  // the turn.
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK});
  EXPECT_FALSE(board.CanActivate(monster));
}

}  // namespace
