/*
 * Plays short duels on a simulated board to check monsters that are summoned by banishing other
 * cards, and then what those monsters do in play. A table of costs drives the first two tests,
 * which build each cost and ask whether the summon is offered; the later tests script one
 * monster's rules each. A play is a chain of expected choices ended by Resolve, after which the
 * test reads locations, reasons and life points. Each test and loop pass builds a fresh Board, so
 * only the order of steps within one matters.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

const Plain kLight = {.attribute = ATTRIBUTE_LIGHT};
const Plain kDark = {.attribute = ATTRIBUTE_DARK};
const Plain kPlant = {.race = RACE_PLANT};

struct Recipe {
  Passcode code;
  std::vector<Plain> cards;
};
// Each list is just enough to pay: the first test expects a refusal before every card in it is
// placed, so an entry with a card too many would fail.
const Recipe kRecipes[] = {
    {17257342, {kLight}},
    {18940556, {{.race = RACE_DINOSAUR}, {.race = RACE_DINOSAUR}}},
    {19028307, {{.race = RACE_MACHINE}, {.race = RACE_BEASTWARRIOR}}},
    {218704, {{.attribute = ATTRIBUTE_WATER}, {.attribute = ATTRIBUTE_WATER}}},
    {25460258, {kLight, kDark}},
    {27134209, {kPlant, kPlant, {.race = RACE_INSECT}}},
};

TEST(BanishingProcedures, TheGraveyardPaysWhileAZoneIsFree) {
  for (const Recipe& recipe : kRecipes) {
    SCOPED_TRACE(recipe.code);
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, recipe.code);
    // This default monster is there from the start, so the refusals below also show that it cannot
    // stand in for a cost card.
    board.Place(me, LOCATION_GRAVE);
    Group paid;
    for (const Plain& card : recipe.cards) {
      EXPECT_FALSE(board.CanSpecialSummon(monster));
      paid.AddCard(board.Place(me, LOCATION_GRAVE, card));
    }
    // The cost is now complete, but paying it from the graveyard empties no zone, so five monsters
    // still block the summon until one is destroyed.
    Group row = board.Fill(me, LOCATION_MZONE, 5);
    EXPECT_FALSE(board.CanSpecialSummon(monster));
    board.Destroy(opponent, row[0]).Resolve();
    board.SpecialSummon(monster).Choose(paid).Resolve();
    EXPECT_TRUE(monster.IsOnField());
    for (Card card : paid) {
      EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED) && card.IsFaceup());
      EXPECT_EQ(card.GetReason(), REASON_COST);
    }
  }
}

TEST(BanishingProcedures, TheFieldPaysInPlaceOfTheGraveyardUnderTheRule) {
  for (const Recipe& recipe : kRecipes) {
    SCOPED_TRACE(recipe.code);
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, recipe.code);
    Effect rule = board.Affect(me, CARD_SPIRIT_ELIMINATION);
    Group buried;
    for (const Plain& card : recipe.cards) buried.AddCard(board.Place(me, LOCATION_GRAVE, card));
    EXPECT_FALSE(board.CanSpecialSummon(monster));
    for (const Plain& card : recipe.cards) board.Place(me, LOCATION_MZONE, card);
    // Cost cards and fillers make five together, for example three and two for 27134209, so a zone
    // opens only if the cost itself takes a monster off the field.
    board.Fill(me, LOCATION_MZONE, 5 - buried.size());
    EXPECT_EQ(board.CanSpecialSummon(monster), recipe.code != 17257342);
    rule.Reset();
    // Without the rule the graveyard can pay again but frees no zone. Only 19028307 passes,
    // because it may take its cards from the field even then.
    EXPECT_EQ(board.CanSpecialSummon(monster), recipe.code == 19028307);
  }
}

TEST(BanishingProcedures, APairNeedsOneOfEachAndACardOfBothKindsIsEither) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 25460258);
  Group lights = board.Fill(me, LOCATION_GRAVE, 2, kLight);
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  Card both = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT | ATTRIBUTE_DARK});
  // Declining must leave the cost unpaid, since the next play needs the same cards again.
  board.SpecialSummon(monster).ChooseNothing().Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  // The card of both attributes has to count as the dark one here, because lights[0] is only
  // light.
  board.SpecialSummon(monster).Choose({lights[0], both}).Resolve();
  EXPECT_TRUE(monster.IsOnField());
}

TEST(BanishingProcedures, TheBanishedMonsterReturnsOnlyIfBothStayed) {
  enum Change { kNone, kSummonedLeft, kBanishedMoved };
  for (Change change : {kNone, kSummonedLeft, kBanishedMoved}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, 16638212);
    Card paid = board.Fill(me, LOCATION_MZONE, 2)[1];
    board.SpecialSummon(monster).Choose(paid).Resolve();
    EXPECT_TRUE(paid.IsLocation(LOCATION_REMOVED));
    if (change == kSummonedLeft) board.Destroy(opponent, monster).Resolve();
    if (change == kBanishedMoved) {
      board
          .Do(me,
              [&](const Call&) {
                // After both moves the card is banished again, so its location looks unchanged;
                // only its having left in between sets this case apart from kNone.
                Duel::SendtoGrave(paid, REASON_EFFECT);
                Duel::Remove(paid, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
              })
          .Resolve();
    }
    board.EndTurn().Resolve();
    EXPECT_EQ(paid.IsOnField(), change == kNone) << change;
  }
}

// Back on the field and banished again to summon a second copy, the monster is that copy's to bring
// back: once it has left, the first copy returns nothing.
TEST(BanishingProcedures, TheBanishedMonsterPaidAgainForAnotherCopyIsNotTheFirstCopys) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, 16638212);
  Card second = board.Place(me, LOCATION_HAND, 16638212);
  Card paid = board.Fill(me, LOCATION_MZONE, 2)[1];
  board.SpecialSummon(first).Choose(paid).Resolve();
  board.Do(me, [&](const Call&) { Duel::ReturnToField(paid); }).Resolve();
  ASSERT_TRUE(paid.IsOnField());
  board.SpecialSummon(second).Choose(paid).Resolve();
  ASSERT_TRUE(paid.IsLocation(LOCATION_REMOVED));
  board.Destroy(opponent, second).Resolve();
  board.EndTurn().Resolve();
  // The first copy never left, so its half of the condition holds. What stops the return is that
  // the banished card moved in between.
  EXPECT_TRUE(first.IsOnField());
  EXPECT_TRUE(paid.IsLocation(LOCATION_REMOVED));
}

TEST(BanishingProcedures, AnOfferedSummonThatFreesNoZoneBanishesNothing) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 16638212);
  board.Fill(me, LOCATION_MZONE, 5, {}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  // Face-up, this monster can pay, unlike the face-down five, so the summon is offered. Banishing
  // it would open none of the five main zones, so the play ends with no choice made.
  Card extra = board.Place(me, LOCATION_EMZONE);
  board.SpecialSummon(monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND) && extra.IsOnField());
}

TEST(BanishingProcedures, LifePointsComeInTheOpponentsEndPhase) {
  Board board;
  board.Place(me, LOCATION_MZONE, 17257342);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 9000);
}

TEST(BanishingProcedures, TheDinosaurTurnsMonstersDownAndSendsEachAway) {
  Board board;
  Card dinosaur = board.Place(me, LOCATION_MZONE, 18940556);
  Card food = board.Place(me, LOCATION_HAND);
  Group prey = board.Fill(opponent, LOCATION_MZONE, 2);
  board.Activate(dinosaur)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_DESTROY, 1, me, LOCATION_HAND | LOCATION_MZONE);
        // The card is picked only at resolution, so the declaration gives a count and places but
        // no card.
        EXPECT_TRUE(Duel::GetOperationInfo(1, CATEGORY_DESTROY)->cards.empty());
      })
      .Choose(food)
      .Resolve();
  for (Card monster : prey) {
    EXPECT_TRUE(monster.IsFacedown());
    board.Attack(dinosaur, monster)
        .Trigger(dinosaur, 1)
        .Inspect([&] {
          EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_DAMAGE)->param, 1000);
          ExpectDeclared(1, CATEGORY_TOGRAVE, monster, PLAYER_0);
        })
        .Resolve();
    EXPECT_EQ(monster.GetReason(), REASON_EFFECT);
  }
  EXPECT_EQ(Duel::GetLP(opponent), 6000);
  board.ToMainPhase2().Resolve();
  // A new card to destroy and a new face-up monster to turn down meet the effect's needs, so only
  // the turn limit can cause the refusal.
  board.Place(me, LOCATION_HAND);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(dinosaur, 0));  // once per turn
}

TEST(BanishingProcedures, TheDinosaursFollowUpsNeedTheirFirstStep) {
  Board board;
  Card dinosaur = board.Place(me, LOCATION_MZONE, 18940556);
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 3200}, {.position = POS_FACEUP_DEFENSE});
  // The dinosaur is the sole candidate, so this time the declaration names it. It resists
  // destruction, and since the first step fails, the wall is not turned face-down.
  board.Affect(dinosaur, EFFECT_INDESTRUCTABLE_EFFECT, true);
  board.Activate(dinosaur)
      .Inspect(
          [&] { EXPECT_TRUE(Duel::GetOperationInfo(1, CATEGORY_DESTROY)->cards.Equal(dinosaur)); })
      .Resolve();
  EXPECT_TRUE(wall.IsFaceup());
  // With damage to the opponent changed to 0 the trigger's first step deals nothing, so the
  // sending that depends on it must not follow.
  board.Affect(opponent, EFFECT_CHANGE_DAMAGE, 0);
  board.Attack(dinosaur, wall).Trigger(dinosaur, 1).Resolve();
  EXPECT_TRUE(wall.IsOnField());
}

// Banished and returned, or sent to the hand, while its link waits, the Dinosaur attacks no more:
// the damage, which asks nothing of where it is, is still dealt, but the defender stays. Banished
// and returned before it is offered, under rules where its trigger follows it, it is no longer the
// attacker and is offered nothing.
TEST(BanishingProcedures, TheDinosaurThatLeftItsAttackBurnsButSendsNothing) {
  constexpr WhileItWaits kSentToTheHand = {
      "sent to the hand", [](Card card) { Duel::SendtoHand(card, REASON_EFFECT); }};
  for (bool to_hand : {false, true}) {
    SCOPED_TRACE(to_hand ? "sent to the hand" : "banished and returned");
    Board board;
    Card dinosaur = board.Place(me, LOCATION_MZONE, 18940556);
    Card wall =
        board.Place(opponent, LOCATION_MZONE, {.defense = 3200}, {.position = POS_FACEUP_DEFENSE});
    board.Attack(dinosaur, wall)
        .Trigger(dinosaur, 1)
        .Meanwhile([&] { (to_hand ? kSentToTheHand : kBanishedAndReturned).befalls(dinosaur); })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 7000);
    EXPECT_TRUE(wall.IsLocation(LOCATION_MZONE));
  }
  Board board({.mode = DUEL_MODE_MR4});
  Card dinosaur = board.Place(me, LOCATION_MZONE, 18940556);
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 3200}, {.position = POS_FACEUP_DEFENSE});
  // This helper moves the dinosaur as a cost, thus at activation, before the dinosaur's own
  // trigger at the same battle start could be offered.
  ForcedTrigger(board.Place(me, LOCATION_MZONE), LOCATION_MZONE, EVENT_BATTLE_START)
      .SetCountLimit(1)
      .SetCost([&](const Call& call) {
        // The cost is also called as a probe to ask whether it can be paid; moving the card then
        // would change the duel merely by asking.
        if (!call.IsProbe()) BanishAndReturn(dinosaur);
        return true;
      })
      .SetOperation({})
      .Register();
  board.Attack(dinosaur, wall).NeverOffering(dinosaur).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(wall.IsLocation(LOCATION_MZONE));
}

TEST(BanishingProcedures, TheMachineBeastPaysWithOthersAndDealsNoDamage) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 19028307);
  Card machine = board.Place(me, LOCATION_HAND, {.race = RACE_MACHINE});
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  Card beast = board.Place(me, LOCATION_MZONE, {.race = RACE_BEASTWARRIOR});
  board.SpecialSummon(monster).Choose({machine, beast}).Resolve();
  board.Attack(monster).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(BanishingProcedures, AVictorySkipsOneOpposingDrawPhase) {
  Board board;
  board.Attack(board.Place(me, LOCATION_MZONE, 218704), board.Place(opponent, LOCATION_MZONE))
      .Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 0);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 1);
}

TEST(BanishingProcedures, TwoDragonsPayToBanishFromAGraveyard) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 25460258);
  Card spell = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
  Card in_hand = board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
  EXPECT_FALSE(board.CanActivate(monster));
  Card in_deck = board.Place(me, LOCATION_DECK, {.race = RACE_DRAGON});
  // Both dragons are paid before the target is chosen, so they already lie in my graveyard and are
  // offered beside the opposing spell.
  board.Activate(monster)
      .Choose(in_hand)
      .Choose(in_deck)
      .Offering({spell, in_hand, in_deck})
      .Choose(spell)
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
  board.Place(me, LOCATION_DECK, {.race = RACE_DRAGON});
  EXPECT_FALSE(board.CanActivate(monster));  // once per turn
}

TEST(BanishingProcedures, ThePlantRisesOnceATurnAndSparesItsKin) {
  Board board;
  Card plant = board.Place(me, LOCATION_GRAVE, 27134209);
  Group paid = board.Fill(me, LOCATION_HAND, 2, kPlant);
  // Two plants fall one short, and the monster waiting in the graveyard does not count as its own
  // third.
  EXPECT_FALSE(board.CanSpecialSummon(plant));
  paid.AddCard(board.Place(me, LOCATION_GRAVE, kPlant));
  board.SpecialSummon(plant).Choose(paid).Resolve();
  // These would pay for another copy, so the refusal shows that the turn limit is shared between
  // copies.
  board.Fill(me, LOCATION_GRAVE, 3, kPlant);
  EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, 27134209)));

  Card insect = board.Place(me, LOCATION_MZONE, {.race = RACE_INSECT});
  Group others = board.Fill(me, LOCATION_MZONE, 1) + board.Place(opponent, LOCATION_MZONE);
  board.Activate(plant).Resolve();
  EXPECT_TRUE(insect.IsOnField());
  EXPECT_FALSE(others.IsExists(&Card::IsOnField));
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(plant));  // once per turn
  EXPECT_FALSE(board.CanAttack(plant));
}

TEST(BanishingProcedures, ThePlantFacedownAsItsSweepResolvesMayStillAttackDirectly) {
  Board board;
  Card plant = board.Place(me, LOCATION_MZONE, 27134209);
  Card other = board.Place(me, LOCATION_MZONE);
  // Face-down when the effect resolves, the plant still clears the field but escapes the attack
  // ban that the previous test checks.
  board.Activate(plant)
      .Meanwhile([&] { Duel::ChangePosition(plant, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(other.IsOnField());
  board.ChangePosition(me, plant, POS_FACEUP_ATTACK).Resolve();
  EXPECT_TRUE(board.CanAttack(plant));
}

TEST(BanishingProcedures, UnderTheRuleThePlantPaysFromHandAndField) {
  Board board;
  Card plant = board.Place(me, LOCATION_HAND, 27134209);
  board.Affect(me, CARD_SPIRIT_ELIMINATION);
  board.Fill(me, LOCATION_GRAVE, 3, kPlant);
  Group paid = board.Fill(me, LOCATION_HAND, 2, kPlant);
  EXPECT_FALSE(board.CanSpecialSummon(plant));
  paid.AddCard(board.Place(me, LOCATION_MZONE, {.race = RACE_INSECT}));
  board.SpecialSummon(plant).Choose(paid).Resolve();
  EXPECT_TRUE(plant.IsOnField());
  for (Card card : paid) EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
}

TEST(BanishingProcedures, OnlyYourOwnMonstersMayAnswerYourSpells) {
  Board board;
  board.Place(me, LOCATION_MZONE, 27134209);
  // Both players get the same quick effect, so any difference in who may answer comes from the
  // monster under test.
  auto place_answer = [&](Player player) {
    Card monster = board.Place(player, LOCATION_MZONE);
    Quick(monster, LOCATION_MZONE, EVENT_CHAINING).Register();
    return monster;
  };
  Card mine = place_answer(me), theirs = place_answer(opponent);
  Group spells = board.Fill(me, LOCATION_HAND, 2, {.type = TYPE_SPELL});
  for (Card spell : spells) Activation(spell).Register();
  board.Activate(spells[0]).NeverOffering(theirs).Resolve();
  // The opponent answers my monster's effect here, not the spell, so the ban does not cover that
  // link.
  board.Activate(spells[1]).Respond(mine).Respond(theirs).Resolve();
}

}  // namespace
