/*
 * Plays single card effects, picked by passcode, on small simulated duels and checks what they
 * leave behind: where cards went, counters, levels, attack, life points and whether the effect may
 * be used again. A test places cards on a fresh board, then chains calls that state the
 * activation, the expected offer, the choices and anything that happens before resolution, ending
 * in Resolve. State carries over between steps of one test, so the order of placements,
 * activations and turn ends matters. Checks that an effect is refused usually come after fresh
 * material has been placed, so that a lack of targets cannot explain the refusal.
 */
#include "board.h"

namespace {

constexpr CounterKind kCounter{0x16};
const Plain kLight = {.attribute = ATTRIBUTE_LIGHT};
const Plain kDark = {.attribute = ATTRIBUTE_DARK};
const Plain kSpell = {.type = TYPE_SPELL};

TEST(IgnitionBanishing, MonstersAreBanishedFromTheGraveyardOrInsteadFromTheField) {
  // Both passcodes must behave alike here, so with the two values of from_field four separate
  // boards are played.
  for (Passcode code : {26701483, 20630765}) {
    for (bool from_field : {false, true}) {
      Board board;
      Card card = board.Place(me, LOCATION_MZONE, code);
      // Put on directly, so this test does not depend on how the card earns its counter; the
      // activation below has to use it up.
      card.AddCounter(kCounter, 1);
      Card spell = board.Place(opponent, LOCATION_GRAVE, kSpell);
      Card dead = board.Place(opponent, LOCATION_GRAVE);
      Card set = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
      // Lies in my own graveyard and must stay out of the offer in both rounds.
      board.Place(me, LOCATION_GRAVE);
      if (from_field) board.Affect(opponent, CARD_SPIRIT_ELIMINATION);
      // The expected offer is {spell, dead} normally and {spell, set} under the affecting card:
      // the spell still comes from the graveyard, while the monster comes from the field, even
      // face-down.
      Card monster = from_field ? set : dead;
      board.Activate(card).Offering({spell, monster}).Choose(monster).Resolve();
      EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED));
      EXPECT_FALSE(card.HasCounter(kCounter));
      EXPECT_FALSE(board.CanActivate(card));
    }
  }
}

TEST(IgnitionBanishing, ACounterElsewhereBuysNoSecondBanishingThisTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 20630765);
  Card copy = board.Place(me, LOCATION_MZONE, 20630765);
  for (Card c : {card, copy}) c.AddCounter(kCounter, 1);
  board.Place(opponent, LOCATION_GRAVE, kSpell);
  // Choosing card spends its own counter, so the one on copy is still there for the checks below.
  board.Activate(card).Choose(card).Resolve();
  // A new target, so the refusal for card comes from its use this turn, while copy still has its
  // own use.
  board.Place(opponent, LOCATION_GRAVE, kSpell);
  EXPECT_FALSE(board.CanActivate(card));
  EXPECT_TRUE(board.CanActivate(copy));
}

TEST(IgnitionBanishing, ASpentCounterIsNotReplacedInTheSameTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 20630765);
  board.Place(opponent, LOCATION_GRAVE, kSpell);
  // An effect that does nothing; only its being a monster effect that resolves matters to the
  // card.
  auto resolve = [&] {
    board
        .Do(
            me, [](const Call&) {}, TYPE_MONSTER | TYPE_EFFECT)
        .Resolve();
  };
  resolve();
  // Spends the counter from the first resolve. The second resolve falls in the same turn, so the
  // count stays 0 instead of returning to 1.
  board.Activate(card).Resolve();
  resolve();
  EXPECT_EQ(card.GetCounter(kCounter), 0);
}

TEST(IgnitionBanishing, AnotherMonstersEffectPlacesOneCounterATurn) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 20630765);
  board.Place(opponent, LOCATION_GRAVE);
  auto resolve = [&](CardType type) {
    board
        .Do(
            me, [](const Call&) {}, type)
        .Resolve();
  };
  // A spell effect places no counter, so the card cannot activate although a target is waiting.
  resolve(TYPE_SPELL);
  EXPECT_FALSE(board.CanActivate(card));
  resolve(TYPE_MONSTER | TYPE_EFFECT);
  // The counter is seen through its bonus: one counter, 300 more defense.
  EXPECT_EQ(card.GetDefense(), card.GetBaseDefense() + 300);
  // Two turn ends lead back to the same player's turn and renew the once-per-turn placement.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(card).Resolve();
  EXPECT_EQ(card.GetCounter(kCounter), 0) << "its own effect counted";
  // The card's own effect neither placed a counter nor used up this turn's placement, so this one
  // still counts.
  resolve(TYPE_MONSTER | TYPE_EFFECT);
  EXPECT_EQ(card.GetCounter(kCounter), 1);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // The counter from the earlier turn was not spent, and the total still stays at 1 rather than
  // reaching 2.
  resolve(TYPE_MONSTER | TYPE_EFFECT);
  EXPECT_EQ(card.GetCounter(kCounter), 1);
}

TEST(IgnitionBanishing, TheGainedAttackLastsUntilTheSecondStandbyPhase) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 10789972);
  board.Place(me, LOCATION_GRAVE, {.attack = 1700});
  // Must be passed over: the gain checked below is 1700, taken from the other monster.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  board.Activate(card).Resolve();
  board.Place(me, LOCATION_GRAVE);
  EXPECT_FALSE(board.CanActivate(card));
  board.EndTurn().Resolve();
  EXPECT_EQ(card.GetAttack(), card.GetBaseAttack() + 1700);
  board.EndTurn().Resolve();
  EXPECT_EQ(card.GetAttack(), card.GetBaseAttack());
}

TEST(IgnitionBanishing, ACardTurnedFaceDownGainsNothingFromTheBanishment) {
  for (Passcode code : {10789972, 30312361}) {
    SCOPED_TRACE(code);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, code);
    // Each card gets a monster of the type it can banish, so both activations are legal.
    CardType type = code == 10789972 ? TYPE_NORMAL : TYPE_EFFECT;
    Card banished = board.Place(me, LOCATION_GRAVE, {.type = type, .attack = 1700});
    // Meanwhile runs after activation and before resolution, so the card is already face-down when
    // the effect resolves. The banishment still happens, but no name or attack may be gained.
    board.Activate(card)
        .Meanwhile([&] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
    // Face-up again, so a gain that was merely hidden would show in the code and attack.
    board.ChangePosition(me, card, POS_FACEUP_ATTACK).Resolve();
    EXPECT_EQ(card.GetCode(), code);
    EXPECT_EQ(card.GetAttack(), card.GetTextAttack());
  }
}

TEST(IgnitionBanishing, TheExtraDeckIsEmptiedAsOftenAsItCanBePaidFor) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 16229315);
  Group extra = board.Fill(me, LOCATION_EXTRA, 3, {.type = TYPE_FUSION});
  board.Activate(card).Choose(extra[0]).Resolve();
  board.Activate(card).Choose(extra[1]).Resolve();
  EXPECT_TRUE(extra[1].IsLocation(LOCATION_GRAVE));
  // From 8000 life points two payments of 3000 leave 2000, too little for a third, although
  // extra[2] is still there.
  EXPECT_EQ(Duel::GetLP(me), 2000);
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(IgnitionBanishing, TheOtherAttributeIsSentAndItsNameLocked) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 18859369);
  EXPECT_EQ(card.GetAttribute(), ATTRIBUTE_LIGHT | ATTRIBUTE_DARK);
  Card light = board.Place(me, LOCATION_HAND, kLight);
  Card dark = board.Place(me, LOCATION_HAND, kDark);
  // Having both attributes, this card is not among the expected choices.
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_LIGHT | ATTRIBUTE_DARK});
  board.Place(me, LOCATION_DECK, kLight);
  Card sent = board.Place(me, LOCATION_DECK, kDark);
  // Giving up the light card sends the dark one from the deck; the light card in the deck stays.
  board.Activate(card).Offering({light, dark}).Choose(light).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  Card copy = board.Place(me, LOCATION_MZONE, 18859369);
  // The limit covers a second copy too, although dark in hand and the light card in the deck could
  // still serve.
  EXPECT_FALSE(board.CanActivate(card) || board.CanActivate(copy));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, sent));
  // The lock goes by name, not attribute: another dark monster may still be summoned.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, dark));
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, sent));
}

TEST(IgnitionBanishing, OnlyAFieldSpellIsShuffledBack) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 20210570);
  board.Place(me, LOCATION_GRAVE, kSpell);
  Card field = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_FIELD});
  board.Activate(card).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_DECK));
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_FIELD});
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(IgnitionBanishing, OnlyASpellLostToTheOpponentThisTurnGoesUnderTheDeck) {
  // Starting in the opponent's turn lets spells[0] be lost to the opponent one turn too early.
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_MZONE, 22419772);
  Group spells = board.Fill(me, LOCATION_HAND, 3, kSpell);
  board.Destroy(opponent, spells[0]).Resolve();
  board.EndTurn().Resolve();
  // Right turn but destroyed by me, so neither loss so far qualifies.
  board.Destroy(me, spells[1]).Resolve();
  EXPECT_FALSE(board.CanActivate(card));
  board.Destroy(opponent, spells[2]).Resolve();
  board.Activate(card).Resolve();
  // Index 0 is the bottom of the deck.
  EXPECT_EQ(Duel::GetFieldCard(me, LOCATION_DECK, 0), spells[2]);
  EXPECT_TRUE(card.IsReason(REASON_RELEASE));
}

TEST(IgnitionBanishing, OnlyAMonsterLostInBattleGoesUnderTheDeck) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 28358902);
  Group monsters = board.Fill(me, LOCATION_MZONE, 2);
  Card stronger = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // Destroyed by the opponent but not in battle, so it does not count.
  board.Destroy(opponent, monsters[0]).Resolve();
  EXPECT_FALSE(board.CanActivate(card));
  board.Attack(monsters[1], stronger).Resolve();
  // The effect is used in a main phase, so the battle phase must be left first.
  board.ToMainPhase2().Resolve();
  board.Activate(card).Resolve();
  EXPECT_EQ(Duel::GetFieldCard(me, LOCATION_DECK, 0), monsters[1]);
}

TEST(IgnitionBanishing, TheLevelChangesByOneForEachAttributeBanished) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 30291086);
  Card light = board.Place(me, LOCATION_HAND, kLight);
  Card dark = board.Place(me, LOCATION_GRAVE, kDark);
  // Two attributes are banished, one from the hand and one from the graveyard, and this option
  // lowers the level: 4 - 2 = 2.
  board.Activate(card).Choose({light, dark}).Option(aux::Stringid(30291086, 4)).Resolve();
  EXPECT_TRUE(light.IsLocation(LOCATION_REMOVED) && dark.IsReason(REASON_COST));
  EXPECT_EQ(card.GetLevel(), 2);
  board.Fill(me, LOCATION_HAND, 2, kLight);
  Card copy = board.Place(me, LOCATION_MZONE, 30291086);
  EXPECT_FALSE(board.CanActivate(card) || board.CanActivate(copy));
  board.EndTurn().Resolve();
  EXPECT_EQ(card.GetLevel(), 4);
}

TEST(IgnitionBanishing, TheLevelOfACardTurnedFaceDownMeanwhileStays) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 30291086);
  Card light = board.Place(me, LOCATION_HAND, kLight);
  board.Activate(card)
      .Choose(light)
      .Meanwhile([&] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, card, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(card.GetLevel(), card.GetOriginalLevel());
}

TEST(IgnitionBanishing, ReturnedTargetsCanOnlyRaiseALowLevel) {
  for (bool targets_stay : {true, false}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 30291086);
    // Brings the level from 4 down to 2. Lowering it by two more would give 0, so no option is
    // chosen below.
    board.Affect(card, EFFECT_UPDATE_LEVEL, -2);
    Card light = board.Place(me, LOCATION_REMOVED, kLight);
    Card dark = board.Place(me, LOCATION_REMOVED, kDark);
    Card bystander = board.Place(opponent, LOCATION_MZONE, kDark);
    board.Activate(card)
        .Choose({light, dark})
        .Meanwhile([&] {
          EXPECT_TRUE(Duel::CheckChainTarget(1, dark));
          EXPECT_FALSE(Duel::CheckChainTarget(1, bystander));
          // With both targets gone before resolution nothing returns to the graveyard and the
          // level stays 2; otherwise it rises 2 + 2 = 4.
          if (!targets_stay) Duel::SendtoHand(Group::FromCards({light, dark}), REASON_EFFECT);
        })
        .Resolve();
    EXPECT_EQ(dark.IsLocation(LOCATION_GRAVE), targets_stay);
    EXPECT_EQ(card.GetLevel(), targets_stay ? 4 : 2);
  }
}

TEST(IgnitionBanishing, TheCopyEndsWithTheEndPhaseAndTheAttackWithTheTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 30312361);
  Card model = board.Place(me, LOCATION_GRAVE, 18859369);
  // Applied before the copy, so the copied attribute has to override it.
  board.Affect(card, EFFECT_CHANGE_ATTRIBUTE, ATTRIBUTE_FIRE);
  board.Activate(card).Resolve();
  EXPECT_TRUE(card.IsCode(18859369) && card.IsAttribute(ATTRIBUTE_DARK));
  EXPECT_EQ(card.GetAttack(), model.GetTextAttack());
  board.Attack(card).Resolve();
  // The opponent has no monster, yet the attack costs no life points.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);

  int attack_at_turn_end = 0;
  // Looks at the moment between the end phase and the next turn, when name and attribute are
  // already restored but the copied attack still holds. The callback writes to a local by
  // reference, so the turn must end within this scope.
  DuelWatcher(model, EVENT_TURN_END)
      .SetOperation([&](const Call&) {
        EXPECT_TRUE(card.IsCode(30312361) && !card.IsAttribute(ATTRIBUTE_DARK));
        attack_at_turn_end = card.GetAttack();
      })
      .RegisterFor(me);
  board.EndTurn().Resolve();
  EXPECT_EQ(attack_at_turn_end, model.GetTextAttack());
  EXPECT_EQ(card.GetAttack(), card.GetTextAttack());
}

TEST(IgnitionBanishing, CopyingItsOwnEffectGivesNoSecondUse) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 30312361);
  Card twin = board.Place(me, LOCATION_GRAVE, 30312361);
  // Leaves something to banish, so the refusal comes from the use already made, which copying its
  // own name does not renew.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  board.Activate(card).Choose(twin).Resolve();
  EXPECT_FALSE(board.CanActivate(card));
}

}  // namespace
