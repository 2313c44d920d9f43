#include "board.h"
#include "copied_activation.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kRitualSpell = 14166715, kField = 15388353, kCallsHigh = 15001940,
                   kCallsLow = 26223582, kLure = 28306253, kNamed = 53618197, kLured = 30243636;

const Plain kRecipe = {.type = TYPE_SPELL, .setcodes = {SET_RECIPE}};
const Plain kLuredMonster = {.code = kLured, .type = TYPE_RITUAL, .attack = 2000};
const Lying kDefense = {.position = POS_FACEUP_DEFENSE};

// Activated by itself, the Ritual Spell leaves no mark on what it summons; the card it names may
// also turn the opponent's Defense monsters to face-up Attack Position.
TEST(Nouvelles, TheRitualSpellSummonsAndMayTurnDefendersUp) {
  {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
    Card ritual = board.Place(me, LOCATION_HAND, kCallsLow);
    Card tribute = board.Place(me, LOCATION_MZONE, {.level = 5});
    Card defender = board.Place(opponent, LOCATION_MZONE, {}, kDefense);
    board.Activate(spell).Choose({ritual}).Choose({tribute}).Decline(ritual).Resolve();
    EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(ritual.IsNouvellesSummoned());
    EXPECT_TRUE(defender.IsDefensePos());
  }
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
  Card named = board.Place(me, LOCATION_HAND, kNamed);
  Card tribute = board.Place(me, LOCATION_MZONE, {.level = 7});
  Card defender = board.Place(opponent, LOCATION_MZONE, {}, kDefense);
  Card hidden = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(spell).Choose({named}).Choose({tribute}).Yes().Resolve();
  EXPECT_TRUE(named.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(defender.IsPosition(POS_FACEUP_ATTACK) && hidden.IsPosition(POS_FACEUP_ATTACK));
}

// When a monster is attacked, the high caller Tributes itself with the attacker and calls a Level 5
// or 6 Nouvelles Ritual Monster, which bears the mark though its summoner is gone.
TEST(Nouvelles, TheHighCallerTradesItselfAndTheAttackerForARitualMonster) {
  Board board({.turn_player = opponent});
  Card caller = board.Place(me, LOCATION_MZONE, kCallsHigh, {.summoned = SUMMON_TYPE_RITUAL});
  Card second = board.Place(me, LOCATION_MZONE, kCallsHigh, {.summoned = SUMMON_TYPE_RITUAL});
  Card called = board.Place(me, LOCATION_DECK, kCallsLow);
  board.Place(me, LOCATION_DECK, kCallsLow);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card next = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, caller)
      .Respond(caller)
      .NoLongerOffering(second)
      .Choose({caller, attacker})
      .Choose({called})
      .Decline(called)
      .Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE) && attacker.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(called.IsNouvellesSummoned());
  board.Attack(next, second).NeverOffering(second).NeverOffering(called).Resolve();
}

// Two of the opponent's Attack Position monsters are no pair: one must be my Nouvelles monster. It
// answers a targeting of any monster on the field.
TEST(Nouvelles, TheHighCallerNeedsANouvellesOfItsOwnInThePair) {
  for (bool releasable : {true, false}) {
    Board board({.turn_player = opponent});
    Card caller = board.Place(me, LOCATION_MZONE, kCallsHigh, {.summoned = SUMMON_TYPE_RITUAL});
    if (!releasable) board.Affect(caller, EFFECT_UNRELEASABLE_EFFECT, 1);
    Card called = board.Place(me, LOCATION_DECK, kCallsLow);
    Card first = board.Place(opponent, LOCATION_MZONE);
    // Unreleasable, the caller leaves the opponent's two Attack Position monsters as the pool.
    if (!releasable) board.Place(opponent, LOCATION_MZONE);
    Card trap =
        board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
    Card plain = board.Place(me, LOCATION_MZONE, {}, kDefense);
    if (releasable) {
      board.Activate(trap)
          .Choose({plain})
          .Respond(caller)
          .Choose({caller, first})
          .Choose({called})
          .Decline(called)
          .Resolve();
      EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
    } else {
      board.Activate(trap).Choose({plain}).NeverOffering(caller).Resolve();
    }
  }
}

// Special Summoned, the low caller excavates 5 and may take a Nouvelles card.
TEST(Nouvelles, TheLowCallerExcavatesForANouvellesCard) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCallsLow);
  Card found = board.Place(me, LOCATION_DECK, {.setcodes = {SET_NOUVELLES}});
  board.Fill(me, LOCATION_DECK, 4);
  board.SummonByEffect(caller, {.ignore_revive_limit = true}).Trigger(caller).Yes().Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(found, opponent));
  Card copy = board.Place(me, LOCATION_HAND, kCallsLow);
  board.SummonByEffect(copy, {.ignore_revive_limit = true}).NeverOffering(copy).Resolve();
}

// Special Summoned, the high caller shuffles up to 3 cards from the Graveyards into the Decks, once
// per turn by name.
TEST(Nouvelles, TheHighCallerShufflesGraveyardCardsBack) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCallsHigh);
  Card mine = board.Place(me, LOCATION_GRAVE);
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  board.SummonByEffect(caller, {.ignore_revive_limit = true})
      .Trigger(caller)
      .Choose({mine, theirs})
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_DECK) && theirs.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(theirs.IsControler(opponent));
  board.Place(me, LOCATION_GRAVE);
  Card copy = board.Place(me, LOCATION_HAND, kCallsHigh);
  board.SummonByEffect(copy, {.ignore_revive_limit = true}).NeverOffering(copy).Resolve();
}

// Targeted by the opponent, the low caller Tributes itself with an Attack Position monster and
// calls a Level 2 or 3 one; it answers only its own targeting.
TEST(Nouvelles, TheLowCallerAnswersItsOwnTargeting) {
  Board board({.turn_player = opponent});
  Card caller = board.Place(me, LOCATION_MZONE, kCallsLow, {.summoned = SUMMON_TYPE_RITUAL});
  Card called = board.Place(me, LOCATION_HAND, kCallsHigh);
  Card fodder = board.Place(opponent, LOCATION_MZONE);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  board.Activate(trap)
      .Choose({caller})
      .Respond(caller)
      .Choose({caller, fodder})
      .Choose({called})
      .Decline(called)
      .Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE) && fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE) && called.IsNouvellesSummoned());

  Board other({.turn_player = opponent});
  Card low = other.Place(me, LOCATION_MZONE, kCallsLow, {.summoned = SUMMON_TYPE_RITUAL});
  other.Place(me, LOCATION_HAND, kCallsHigh);
  Card plain = other.Place(me, LOCATION_MZONE);
  other.Place(opponent, LOCATION_MZONE);
  Card quick = other.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  other.Activate(quick).Choose({plain}).NeverOffering(low).Resolve();

  // Gone before its effect resolves, it Tributes nothing.
  Board gone({.turn_player = opponent});
  Card leaving = gone.Place(me, LOCATION_MZONE, kCallsLow, {.summoned = SUMMON_TYPE_RITUAL});
  gone.Place(me, LOCATION_HAND, kCallsHigh);
  Card kept = gone.Place(opponent, LOCATION_MZONE);
  Card again = gone.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  gone.Activate(again)
      .Choose({leaving})
      .Respond(leaving)
      .Meanwhile([&] { Duel::SendtoHand(leaving, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));
}

// Chosen as the attack target it answers with the attacker in the pair; banished and returned by
// the cost of an earlier link as it is attacked, it is a new card that no attack chose, though the
// battle still names it, and it does not answer.
TEST(Nouvelles, TheLowCallerAnswersAnAttackOnlyWhileItIsStillTheTarget) {
  for (bool returned : {false, true}) {
    SCOPED_TRACE(returned ? "banished and returned" : "attacked");
    Board board({.turn_player = opponent});
    Card caller = board.Place(me, LOCATION_MZONE, kCallsLow, {.summoned = SUMMON_TYPE_RITUAL});
    Card called = board.Place(me, LOCATION_HAND, kCallsHigh);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    if (returned) {
      Quick(attacker, LOCATION_MZONE, EVENT_BE_BATTLE_TARGET)
          .SetCountLimit(1)
          .SetCost([&](const Call& call) {
            if (!call.IsProbe()) BanishAndReturn(caller);
            return true;
          })
          .SetOperation({})
          .Register();
      board.Attack(attacker, caller)
          .Respond(attacker)
          .NeverOffering(caller)
          .By(opponent)
          .No()
          .Resolve();
      EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE) && attacker.IsLocation(LOCATION_MZONE));
      EXPECT_TRUE(called.IsLocation(LOCATION_HAND));
    } else {
      board.Attack(attacker, caller)
          .Respond(caller)
          .Choose({caller, attacker})
          .Choose({called})
          .Decline(called)
          .Resolve();
      EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE) && attacker.IsLocation(LOCATION_GRAVE));
      EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
    }
  }
}

// The lure searches by showing itself and goes back to the Deck; on the field it Tributes an
// Attack Position monster for the card it names, but not one whose ATK has changed.
TEST(Nouvelles, TheLureSearchesAndCallsTheCardItNames) {
  Board board;
  Card lure = board.Place(me, LOCATION_HAND, kLure);
  Card found = board.Place(me, LOCATION_DECK, kCallsHigh);
  board.Activate(lure, 0).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(found, opponent));
  EXPECT_TRUE(lure.IsLocation(LOCATION_DECK));
  board.Place(me, LOCATION_DECK, kCallsLow);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kLure), 0));

  // Gone from the hand meanwhile, it stays where it went.
  Board gone;
  Card away = gone.Place(me, LOCATION_HAND, kLure);
  gone.Place(me, LOCATION_DECK, kCallsHigh);
  gone.Activate(away, 0).Meanwhile([&] { Duel::SendtoGrave(away, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(away.IsLocation(LOCATION_GRAVE));

  Board field;
  Card on_field = field.Place(me, LOCATION_MZONE, kLure, {.summoned = SUMMON_TYPE_RITUAL});
  Card changed = field.Place(me, LOCATION_HAND, kLuredMonster);
  changed.UpdateAttack(100, RESET_EVENT | RESETS_STANDARD);
  EXPECT_FALSE(field.CanActivate(on_field, 1));
  Card named = field.Place(me, LOCATION_DECK, kLuredMonster);
  Card fodder = field.Place(opponent, LOCATION_MZONE);
  field.Activate(on_field, 1).Choose({fodder}).Choose({named}).Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(named.IsLocation(LOCATION_MZONE));
}

// The opponent's monsters must attack the lure.
TEST(Nouvelles, TheLureDrawsTheAttacks) {
  Board board({.turn_player = opponent});
  Card lure = board.Place(me, LOCATION_MZONE, kLure, {.summoned = SUMMON_TYPE_RITUAL});
  board.Place(me, LOCATION_MZONE);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  Group open = attacker.GetAttackableTarget().monsters;
  EXPECT_TRUE(open.IsContains(lure));
  EXPECT_TRUE(attacker.IsHasEffect(EFFECT_MUST_ATTACK));
  EXPECT_TRUE(attacker.IsHasEffect(EFFECT_MUST_ATTACK_MONSTER));
}

// The Field Spell searches a Recipe card as it is activated, or adds nothing; it draws for a Ritual
// Monster, and in my End Phase recycles 2 cards with a Recipe among them for a draw.
TEST(Nouvelles, TheFieldSpellSearchesDrawsAndRecycles) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kField);
  Card recipe = board.Place(me, LOCATION_GRAVE, kRecipe);
  board.Activate(spell).Yes().Resolve();
  EXPECT_TRUE(recipe.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kField)));

  Card ritual = board.Place(me, LOCATION_HAND, kCallsLow);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  // Its player and count go with the link, though the effect targets no player.
  board.Activate(spell, 1)
      .Inspect([] {
        Effect draw = Duel::GetChainInfo(1).triggering_effect;
        EXPECT_EQ(draw.GetCategory(), CATEGORY_DRAW);
        EXPECT_FALSE(draw.IsHasProperty(EFFECT_FLAG_PLAYER_TARGET));
        EXPECT_EQ(Duel::GetChainInfo(1).target_player, me);
      })
      .Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
  board.Place(me, LOCATION_HAND, kCallsHigh);
  EXPECT_FALSE(board.CanActivate(spell, 1));

  // Both go under the Deck in the order the player gives, and the recycle waits for the next
  // turn although two more cards could go.
  Card again = board.Place(me, LOCATION_GRAVE, kRecipe);
  Card plain = board.Place(me, LOCATION_GRAVE, {});
  board.Place(me, LOCATION_GRAVE, kRecipe);
  board.Place(me, LOCATION_GRAVE, {});
  board.Fill(me, LOCATION_DECK, 3);
  hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.EndTurn()
      .Trigger(spell)
      .Choose({again, plain})
      .First(plain)
      .NoLongerOffering(spell)
      .Resolve();
  EXPECT_TRUE(again.IsLocation(LOCATION_DECK) && plain.IsLocation(LOCATION_DECK));
  Group deck = Duel::GetDecktopGroup(me, Duel::GetFieldGroupCount(me, LOCATION_DECK));
  std::vector<Card> bottom(deck.cards().end() - 2, deck.cards().end());
  EXPECT_EQ(bottom.front(), plain);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
}

constexpr Passcode kSplit = 14283055;

const Plain kNouvellesScale = {
    .type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_NOUVELLES}, .scale = 3};
const Plain kPatisscielScale = {
    .type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_PATISSCIEL}, .scale = 5};

// One Nouvelles and one Patissciel Pendulum Monster come at once, either of them to the opponent's
// field; then only those two archetypes may be material this turn.
TEST(Nouvelles, TheSplitSummonsOneToEachField) {
  for (bool mine_is_nouvelles : {true, false}) {
    Board board;
    Card split = board.Place(me, LOCATION_HAND, kSplit);
    Card nouvelles = board.Place(me, LOCATION_HAND, kNouvellesScale);
    Card patissciel = board.Place(me, LOCATION_DECK, kPatisscielScale);
    board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 4});
    Card mine = mine_is_nouvelles ? nouvelles : patissciel;
    Card theirs = mine_is_nouvelles ? patissciel : nouvelles;
    board.Activate(split).Choose({nouvelles, patissciel}).Choose({mine}).Resolve();
    EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE) && mine.IsControler(me));
    EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE) && theirs.IsControler(opponent));
    Card plain = board.Place(me, LOCATION_MZONE);
    EXPECT_TRUE(plain.IsHasEffect(EFFECT_CANNOT_BE_MATERIAL));
    EXPECT_FALSE(mine.IsHasEffect(EFFECT_CANNOT_BE_MATERIAL));
  }
  Board board;
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  Card split = board.Place(me, LOCATION_HAND, kSplit);
  board.Place(me, LOCATION_HAND, kNouvellesScale);
  board.Place(me, LOCATION_HAND, kPatisscielScale);
  EXPECT_FALSE(board.CanActivate(split));
}

// From the Graveyard it raises a monster's ATK by 200 for each Recipe card in both Graveyards,
// counted once it is banished.
TEST(Nouvelles, TheSplitCountsRecipesInBothGraveyards) {
  Board board;
  Card split = board.Place(me, LOCATION_GRAVE, kSplit);
  board.Place(me, LOCATION_GRAVE, kRecipe);
  board.Place(opponent, LOCATION_GRAVE, kRecipe);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Activate(split).Choose({monster}).Resolve();
  EXPECT_TRUE(split.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(monster.GetAttack(), 1400);
}

constexpr Passcode kScale = 29251488;
const Plain kRecipeRitual = {.type = TYPE_SPELL | TYPE_RITUAL, .setcodes = {SET_RECIPE}};

// Activated from the hand as a Scale, it may search a non-Pendulum Nouvelles card that turn; laid
// in the Pendulum Zone by other means, it may not.
TEST(Nouvelles, TheScaleSearchesOnlyInTheTurnItWasActivated) {
  Board board;
  Card scale = board.Place(me, LOCATION_HAND, kScale);
  Card found = board.Place(me, LOCATION_DECK, kCallsLow);
  board.Place(me, LOCATION_DECK, kNouvellesScale);
  board.Activate(scale).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_PZONE));
  board.Activate(scale, 0).Offering({found}).Choose({found}).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_DECK, kCallsHigh);
  EXPECT_FALSE(board.CanActivate(scale, 0));

  Board laid;
  Card placed = laid.Place(me, LOCATION_PZONE, kScale);
  laid.Place(me, LOCATION_DECK, kCallsLow);
  EXPECT_FALSE(laid.CanActivate(placed, 0));
}

// When the opponent Special Summons, it comes out of the Pendulum Zone; Tributed, it goes back
// there from the Extra Deck.
TEST(Nouvelles, TheScaleComesOutAndGoesBack) {
  Board board({.turn_player = opponent});
  Card scale = board.Place(me, LOCATION_PZONE, kScale);
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND)).Trigger(scale).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_MZONE));
  board.Tribute(me, scale).Trigger(scale).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_PZONE));
}

// On the field it raises a Level by 1 to 3; when the opponent Special Summons, it banishes a Recipe
// Ritual Spell to apply it, and the Nouvelles monster summoned so bears the mark. Only one of the
// two per chain.
TEST(Nouvelles, TheScaleRaisesLevelsAndAppliesARitualSpell) {
  Board board;
  Card scale = board.Place(me, LOCATION_MZONE, kScale);
  Card monster = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(scale, 3).Choose({monster}).Announce(3).Resolve();
  EXPECT_EQ(monster.GetLevel(), 7);
  EXPECT_FALSE(board.CanActivate(scale, 3));

  Board theirs({.turn_player = opponent});
  Card applier = theirs.Place(me, LOCATION_MZONE, kScale);
  Card spell = theirs.Place(me, LOCATION_DECK, kRitualSpell);
  Card ritual = theirs.Place(me, LOCATION_HAND, kCallsLow);
  Card tribute = theirs.Place(me, LOCATION_MZONE, {.level = 5});
  theirs.SummonByEffect(theirs.Place(opponent, LOCATION_HAND))
      .Trigger(applier, 4)
      .Choose({ritual})
      .Choose({tribute})
      .Decline(ritual)
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(ritual.IsNouvellesSummoned());
}

// The Spell that it applies keeps its own labels: its target and operation read and change them as
// this effect's, and the Spell takes them back.
TEST(Nouvelles, TheScaleAppliesTheSpellWithItsOwnLabelsOnceATurn) {
  Board board({.turn_player = opponent});
  Card scale = board.Place(me, LOCATION_MZONE, kScale);
  Card kept = board.Place(me, LOCATION_HAND);
  Card recipe = board.Place(me, LOCATION_DECK, kRecipeRitual);
  Effect spell = LabelReadingActivation(recipe, kept);
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND)).Trigger(scale, 4).Resolve();
  EXPECT_TRUE(recipe.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(me), 8600);
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(spell.GetLabel(), 6);

  // Once a turn, with another Spell to apply (the Level raise spent, so that nothing else is
  // offered).
  board.Activate(scale, 3).Choose({scale}).Announce(1).Resolve();
  LabelReadingActivation(board.Place(me, LOCATION_DECK, kRecipeRitual), kept);
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND)).NeverOffering(scale).Resolve();
}

// What the callers, the lure, the split and the scale summon or add is chosen at resolution and
// declared for no player: here the cards are the opponent's.
TEST(Nouvelles, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  auto none = [](int link, Category category, int count, Location places, bool possible = false) {
    return [=] {
      std::optional<OperationInfo> info = possible ? Duel::GetPossibleOperationInfo(link, category)
                                                   : Duel::GetOperationInfo(link, category);
      ASSERT_TRUE(info.has_value());
      EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
                std::tuple(count, PLAYER_0, places));
    };
  };
  {
    Board board;
    Card caller =
        board.Place(opponent, LOCATION_MZONE, kCallsHigh, {.summoned = SUMMON_TYPE_RITUAL});
    Card called = board.Place(opponent, LOCATION_DECK, kCallsLow);
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, caller)
        .Respond(caller)
        .Inspect(none(1, CATEGORY_SPECIAL_SUMMON, 1, LOCATION_HAND | LOCATION_DECK))
        .Choose({caller, attacker})
        .Choose({called})
        .Decline(called)
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_HAND, kCallsLow);
    board.Fill(opponent, LOCATION_DECK, 4);
    board.SummonByEffect(caller, {.ignore_revive_limit = true})
        .Trigger(caller)
        .Inspect(none(1, CATEGORY_TOHAND, 1, LOCATION_DECK, true))
        .Resolve();
  }
  {
    Board board;
    Card caller =
        board.Place(opponent, LOCATION_MZONE, kCallsLow, {.summoned = SUMMON_TYPE_RITUAL});
    Card called = board.Place(opponent, LOCATION_HAND, kCallsHigh);
    Card fodder = board.Place(me, LOCATION_MZONE);
    Card trap = board.PlaceQuick(me, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
    board.Activate(trap)
        .Choose({caller})
        .Respond(caller)
        .Inspect(none(2, CATEGORY_SPECIAL_SUMMON, 1, LOCATION_HAND | LOCATION_DECK))
        .Choose({caller, fodder})
        .Choose({called})
        .Decline(called)
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card lure = board.Place(opponent, LOCATION_HAND, kLure);
    board.Place(opponent, LOCATION_DECK, kCallsHigh);
    board.Activate(lure, 0).Inspect(none(1, CATEGORY_TOHAND, 1, LOCATION_DECK)).Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card lure = board.Place(opponent, LOCATION_MZONE, kLure, {.summoned = SUMMON_TYPE_RITUAL});
    Card named = board.Place(opponent, LOCATION_DECK, kLuredMonster);
    Card fodder = board.Place(me, LOCATION_MZONE);
    board.Activate(lure, 1)
        .Inspect(none(1, CATEGORY_SPECIAL_SUMMON, 1, LOCATION_HAND | LOCATION_DECK))
        .Choose({fodder})
        .Choose({named})
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card split = board.Place(opponent, LOCATION_HAND, kSplit);
    Card nouvelles = board.Place(opponent, LOCATION_HAND, kNouvellesScale);
    Card patissciel = board.Place(opponent, LOCATION_DECK, kPatisscielScale);
    board.Activate(split)
        .Inspect(
            none(1, CATEGORY_SPECIAL_SUMMON, 2, LOCATION_HAND | LOCATION_DECK | LOCATION_EXTRA))
        .Choose({nouvelles, patissciel})
        .Choose({nouvelles})
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card scale = board.Place(opponent, LOCATION_HAND, kScale);
  board.Place(opponent, LOCATION_DECK, kCallsLow);
  board.Activate(scale).Resolve();
  board.Activate(scale, 0)
      .Inspect(none(1, CATEGORY_TOHAND, 1, LOCATION_DECK))
      .ChooseAny()
      .Resolve();
}

}  // namespace

// Banished and returned while its summon out of the Pendulum Zone waits, the Scale is a new card
// and stays there. Taken, or banished and returned, while its Level raise waits, it still raises
// the target: that link never reads the Scale itself.
TEST(Nouvelles, TheScaleThatCameBackNewStaysButStillRaisesALevel) {
  {
    Board board({.turn_player = opponent});
    Card scale = board.Place(me, LOCATION_PZONE, kScale);
    board.SummonByEffect(board.Place(opponent, LOCATION_HAND))
        .Trigger(scale)
        .Meanwhile([&] { BanishAndReturn(scale); })
        .Resolve();
    EXPECT_TRUE(scale.IsLocation(LOCATION_PZONE));
  }
  for (const WhileItWaits& meanwhile : {kTaken, kBanishedAndReturned}) {
    SCOPED_TRACE(meanwhile.what);
    Board board;
    Card scale = board.Place(me, LOCATION_MZONE, kScale);
    Card monster = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    board.Activate(scale, 3)
        .Choose({monster})
        .Meanwhile([&] {
          meanwhile.befalls(scale);
          EXPECT_EQ(scale.IsControler(opponent), meanwhile.befalls == TakeIt);
        })
        .Announce(2)
        .Resolve();
    EXPECT_EQ(monster.GetLevel(), 6);
  }
}
