#include "board.h"

namespace {

bool IsDragon(Card c) { return c.IsRace(RACE_DRAGON); }

void ChangeToWarrior(Card monster) {
  SingleEffect(monster, EFFECT_CHANGE_RACE).SetValue(RACE_WARRIOR).Register();
}

TEST(EquipProcedure, TargetsOnlyFaceUpMonstersOfItsSideAndKind) {
  struct Case {
    Player controller;
    Race race;
    Position position;
    bool offered;
  };
  const Case cases[] = {{me, RACE_DRAGON, POS_FACEUP_ATTACK, true},
                        {opponent, RACE_DRAGON, POS_FACEUP_ATTACK, false},
                        {me, RACE_FISH, POS_FACEUP_ATTACK, false},
                        {me, RACE_DRAGON, POS_FACEDOWN_DEFENSE, false}};
  for (const Case& c : cases) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_EQUIP});
    aux::AddEquipProcedure(spell, {.side = Side::You, .filter = IsDragon});
    board.Place(c.controller, LOCATION_MZONE, Plain{.race = c.race}, {.position = c.position});
    EXPECT_EQ(board.CanActivate(spell), c.offered) << &c - cases;
  }
}

TEST(EquipProcedure, StaysOnlyWhileItsMonsterPassesTheFilter) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_EQUIP});
  Card dragon = board.Place(opponent, LOCATION_MZONE, Plain{.race = RACE_DRAGON});
  aux::AddEquipProcedure(spell, IsDragon);
  EquipEffect(spell, EFFECT_UPDATE_ATTACK).SetValue(300).Register();
  board.Activate(spell).Resolve();
  EXPECT_EQ(dragon.GetAttack(), 1300);
  board.Do(me, [&](const Call&) { ChangeToWarrior(dragon); }).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

TEST(EquipProcedure, GoesToTheGraveyardWhenItsTargetIsLost) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_EQUIP});
  Card monster = board.Place(me, LOCATION_MZONE);
  aux::AddEquipProcedure(spell);
  board.Activate(spell).Meanwhile([&] { Duel::SendtoHand(monster, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

TEST(PersistentProcedure, TheBindingIsStillReadableAsTheMonsterLeaves) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Group monsters = board.Fill(opponent, LOCATION_MZONE, 2);
  aux::AddPersistentProcedure(card, {.side = Side::Opponent});
  FieldEffect(card, LOCATION_SZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(aux::PersistentTargetFilter)
      .SetValue(-700)
      .Register();
  bool readable = false;
  Watcher(card, LOCATION_SZONE, EVENT_LEAVE_FIELD)
      .SetOperation([&](const Call& call) {
        if (!call.eg.IsContains(monsters[1])) return;
        readable = card.GetFirstCardTarget() == monsters[1] && card.IsRelateToCard(monsters[1]);
      })
      .Register();
  board.Activate(card).Choose(monsters[1]).Resolve();
  EXPECT_EQ(monsters[0].GetAttack(), 1000);
  EXPECT_EQ(monsters[1].GetAttack(), 300);
  board.Destroy(me, monsters[1]).Resolve();
  EXPECT_TRUE(readable);
  EXPECT_FALSE(card.GetFirstCardTarget());
}

// Without a target step of its own, the activation declares its category on the chosen monster.
TEST(PersistentProcedure, DeclaresItsCategoryOnTheChosenMonster) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Group monsters = board.Fill(opponent, LOCATION_MZONE, 2);
  aux::AddPersistentProcedure(card, {.side = Side::Opponent}).SetCategory(CATEGORY_POSITION);
  board.Activate(card)
      .Choose(monsters[1])
      .Inspect([&] {
        ExpectDeclared(0, CATEGORY_POSITION, monsters[1], PLAYER_0);
        ExpectUndeclared(0, CATEGORY_ATKCHANGE);
      })
      .Resolve();
  EXPECT_EQ(card.GetFirstCardTarget(), monsters[1]);
}

TEST(RemainFieldCost, KeepsTheCardUnlessItGivesUpOrIsNegated) {
  enum Fate { kResolves, kGivesUp, kEffectNegated, kActivationNegated };
  for (Fate fate : {kResolves, kGivesUp, kEffectNegated, kActivationNegated}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    Activation(card)
        .SetCost(aux::RemainFieldCost)
        .SetOperation([&](const Call&) {
          EXPECT_FALSE(card.IsStatus(STATUS_LEAVE_CONFIRMED));
          if (fate == kGivesUp) card.CancelToGrave(false);
        })
        .Register();
    Card answer = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    Quick(answer, LOCATION_MZONE, EVENT_CHAINING)
        .SetOperation([&](const Call& call) {
          if (fate == kEffectNegated) Duel::NegateEffect(call.ev);
          if (fate == kActivationNegated) Duel::NegateActivation(call.ev);
        })
        .Register();
    board.Activate(card).Respond(answer).Resolve();
    EXPECT_EQ(card.GetLocation(), fate == kResolves ? LOCATION_SZONE : LOCATION_GRAVE) << fate;
  }
}

TEST(UnionProcedure, EquipsOrReturnsOncePerTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_UNION});
  aux::AddUnionProcedure(card, IsDragon);
  EXPECT_FALSE(board.CanActivate(card));
  Card dragon = board.Place(me, LOCATION_MZONE, Plain{.race = RACE_DRAGON});
  board.Activate(card).Resolve();
  EXPECT_EQ(card.GetEquipTarget(), dragon);
  EXPECT_TRUE(card.IsHasEffect(EFFECT_UNION_STATUS));
  EXPECT_FALSE(board.CanActivate(card));

  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(card.IsHasEffect(EFFECT_UNION_STATUS));
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(GeminiProcedure, IsANormalMonsterUntilItsSecondSummon) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_GEMINI});
  Gemini::AddProcedure(card);
  SingleEffect(card, EFFECT_UPDATE_ATTACK)
      .SetCondition(Gemini::EffectStatusCondition)
      .SetValue(500)
      .Register();
  EXPECT_EQ(card.GetType() & (TYPE_NORMAL | TYPE_EFFECT), TYPE_NORMAL);
  EXPECT_EQ(card.GetAttack(), 1000);
  board.Summon(card).Resolve();
  EXPECT_EQ(card.GetType() & (TYPE_NORMAL | TYPE_EFFECT), TYPE_EFFECT);
  EXPECT_EQ(card.GetAttack(), 1500);
}

Card PlaceSpirit(Board& board, Location place, const Lying& lying = {}) {
  Card card = board.Place(me, place, {.type = TYPE_EFFECT | TYPE_SPIRIT}, lying);
  Spirit::AddProcedure(card, {EVENT_SUMMON_SUCCESS, EVENT_FLIP});
  return card;
}

TEST(SpiritProcedure, ReturnsOnlyInTheTurnOfOneOfItsEvents) {
  Board board;
  Card idle = PlaceSpirit(board, LOCATION_MZONE);
  Card summoned = PlaceSpirit(board, LOCATION_HAND);
  Card flipped = PlaceSpirit(board, LOCATION_MZONE, {.position = POS_FACEDOWN_DEFENSE});
  board.Summon(summoned).Resolve();
  board.Reposition(flipped).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(idle.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(summoned.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(flipped.IsLocation(LOCATION_HAND));
}

TEST(SpiritProcedure, AnExcusedMonsterReturnsOnlyByChoice) {
  for (bool returns : {true, false}) {
    Board board;
    Card card = PlaceSpirit(board, LOCATION_HAND);
    board.Summon(card).Resolve();
    board.Affect(card, EFFECT_SPIRIT_MAYNOT_RETURN);
    Play end = board.EndTurn();
    (returns ? end.Trigger(card) : end.Decline(card)).Resolve();
    EXPECT_EQ(card.IsLocation(LOCATION_HAND), returns);
  }
}

}  // namespace
