/*
 * Each test builds a small duel on a Board, places only the cards its rule depends on, and starts
 * a summon, activation, attack or phase change that yields a Play. Expected prompts are chained
 * onto that Play in the order they should appear, Resolve ends the chain, and the checks then read
 * where the cards ended up. Duel queries name no board, so a test that needs a second Board is
 * done with the first before building it. FusionSummonChimera and MyToken serve several tests.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kEquip = 1197847, kChimera = 1769875, kField = 2819435, kToken = 2819436,
                   kBeastTrap = 21350571, kSerpent = 56649609;

// These two differ only in Normal against Effect, the distinction on which the Field Spell's
// search and its summoning bar turn.
const Plain kNormal = {.type = TYPE_MONSTER | TYPE_NORMAL};
const Plain kEffect = {.type = TYPE_MONSTER | TYPE_EFFECT};
const Plain kSpiral = {.type = TYPE_SPELL, .setcodes = {SET_PHANTASM_SPIRAL}};

// Finds the Token by code, since it is created by an effect and no test holds a Card for it. With
// no Token in my Monster Zone the result tests false, which callers rely on.
Card MyToken() {
  return Duel::GetFieldGroup(me, LOCATION_MZONE)
      .Filter([](Card c) { return c.IsCode(kToken); })
      .GetFirst();
}

// ---- The Field Spell

TEST(PhantasmSpiral, TheFieldSpellSearchesWhenYouSummonOneFaceupNormalMonster) {
  Board board;
  board.Place(me, LOCATION_FZONE, kField);
  Card found = board.Place(me, LOCATION_DECK, kSpiral);
  // This Spell lacks the setcode. The test names no choice for the search, and the check below
  // requires that kSpiral is the card taken.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  board.Summon(board.Place(me, LOCATION_HAND, kNormal)).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND) && board.WasShown(found, opponent));
  // Once per turn between the Normal and the Special Summon.
  Card second = board.Place(me, LOCATION_DECK, kSpiral);
  // A lone face-up Normal Monster would qualify again and a fresh target is in the Deck, so only
  // the spent use can keep that card there.
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kNormal)).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_DECK));
  // Effect Monsters are barred for the rest of the turn.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kEffect)));
  // The same query with a Normal Monster must still pass, which shows that the bar goes by card
  // type and does not stop Special Summons altogether.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kNormal)));
  // Normal Summons are asked about separately, because a bar on Special Summons alone would let
  // this one through.
  EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, kEffect)));
}

TEST(PhantasmSpiral, TheFieldSpellIgnoresOtherSummons) {
  // Each row receives the Board as an argument, so its cards land on the fresh duel made for that
  // row.
  struct Case {
    const char* what;
    std::function<Play(Board&)> summon;
  };
  for (Case row :
       {Case{"an Effect Monster",
             [](Board& b) { return b.Summon(b.Place(me, LOCATION_HAND, kEffect)); }},
        {"a face-down monster",
         [](Board& b) { return b.Set(b.Place(me, LOCATION_HAND, kNormal)); }},
        {"two at once",
         [](Board& b) {
           // Both monsters are Normal and would qualify singly. Passing them as one group makes a
           // single summon of two, which must not count as summoning one.
           Group both = b.Place(me, LOCATION_HAND, kNormal) + b.Place(me, LOCATION_HAND, kNormal);
           // The group is captured by value because the Play is resolved by the caller, after this
           // lambda's locals are gone.
           return b.Do(me, [both](const Call& call) { Duel::SpecialSummon(both, call.tp); });
         }},
        {"by an effect after an Effect Monster's summon", [](Board& b) {
           // The Effect Monster is summoned directly, outside the returned Play, so it already
           // counts as summoned when the otherwise fitting Normal Monster arrives.
           Duel::SpecialSummon(b.Place(me, LOCATION_HAND, kEffect), me);
           return b.SummonByEffect(b.Place(me, LOCATION_HAND, kNormal));
         }}}) {
    SCOPED_TRACE(row.what);
    // A new duel for each row keeps one row's summons and spent effects from hiding a wrong search
    // in the next.
    Board board;
    board.Place(me, LOCATION_FZONE, kField);
    Card spiral = board.Place(me, LOCATION_DECK, kSpiral);
    row.summon(board).Resolve();
    EXPECT_TRUE(spiral.IsLocation(LOCATION_DECK));
  }
  // Here the monster itself qualifies, and what differs is who summons it: the opponent, in their
  // own turn.
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_FZONE, kField);
  Card spiral = board.Place(me, LOCATION_DECK, kSpiral);
  board.Summon(board.Place(opponent, LOCATION_HAND, kNormal)).Resolve();
  EXPECT_TRUE(spiral.IsLocation(LOCATION_DECK));
}

// An Effect Monster Summoned earlier in the turn keeps both effects away.
TEST(PhantasmSpiral, TheFieldSpellWorksOnlyBeforeAnEffectMonsterIsSummoned) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card spiral = board.Place(me, LOCATION_DECK, kSpiral);
  // The order matters: the Effect Monster has to come first, since the Normal Monster's summon on
  // the next line would otherwise start the search.
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kEffect)).Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kNormal)).Resolve();
  EXPECT_TRUE(spiral.IsLocation(LOCATION_DECK));
  board.Activate(board.PlaceQuick(opponent)).NeverOffering(field).Resolve();
}

TEST(PhantasmSpiral, TheFieldSpellMakesItsTokenOncePerChainWhileYouHaveNone) {
  Board board({.turn_player = opponent});
  Card field = board.Place(me, LOCATION_FZONE, kField);
  // No Phantasm Spiral card is placed in the Deck in this test, yet the chain below expects the
  // forced search, so that trigger does not wait for a card to find.
  Card one = board.PlaceQuick(opponent), two = board.PlaceQuick(opponent);
  // One Token for the chain of two, and the Token, a Normal Monster, starts the forced search.
  board.Activate(one)
      .Respond(two)
      .By(me)
      .Trigger(field)
      .Forced(field)
      .NoLongerOffering(field)
      .Resolve();
  Card token = MyToken();
  // Stops the test here if no Token came, because the checks below read its values.
  ASSERT_TRUE(token);
  EXPECT_EQ(token.GetAttack(), 2000);
  EXPECT_EQ(token.GetLevel(), 6);
  EXPECT_TRUE(token.IsRace(RACE_WYRM) && token.IsAttribute(ATTRIBUTE_WATER) &&
              token.IsSetCard(SET_PHANTASM_SPIRAL));
  // While the Token stays, no other.
  board.Activate(board.PlaceQuick(opponent)).NeverOffering(field).Resolve();
  // My own activations are not answered.
  Duel::Destroy(token, REASON_EFFECT);
  // The Token was destroyed just before, so having one can no longer explain the missing offer.
  // What remains is that the activation is mine.
  board.Do(me, [](const Call&) {}).NeverOffering(field).Resolve();
}

TEST(PhantasmSpiral, TheFieldSpellAsksForItsTokenAsAWaterWyrm) {
  // Each lock returns true for a card that may not be Special Summoned, and the bool says whether
  // the Token should still come. The two Defense rows pin the value: a lock from 2001 misses the
  // Token and a lock from 2000 catches it, so its Defense is exactly 2000.
  const std::pair<bool (*)(Effect, Card), bool> cases[] = {
      {[](Effect, Card c) { return c.IsRace(RACE_WYRM); }, false},
      {[](Effect, Card c) { return c.IsAttribute(ATTRIBUTE_WATER); }, false},
      {[](Effect, Card c) { return c.IsLevel(6); }, false},
      {[](Effect, Card c) { return c.IsAttackAbove(2001); }, true},
      {[](Effect, Card c) { return c.IsDefenseAbove(2001); }, true},
      {[](Effect, Card c) { return c.IsDefenseAbove(2000); }, false},
      {[](Effect, Card c) { return c.IsRace(RACE_DRAGON); }, true}};
  for (auto [lock, comes] : cases) {
    Board board({.turn_player = opponent});
    Card field = board.Place(me, LOCATION_FZONE, kField);
    // The lock goes in before the opponent's activation, because a barred Token must mean no offer
    // at all, not an offer that fails on resolution.
    board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget(lock);
    Play play = board.Activate(board.PlaceQuick(opponent));
    (comes ? play.Trigger(field) : play.NeverOffering(field)).Resolve();
    // Checks the result as well as the prompt: a locked row must end without a Token, and an
    // unlocked row must really produce one.
    EXPECT_EQ(static_cast<bool>(MyToken()), comes);
  }
}

// ---- The Equip Spell

TEST(PhantasmSpiral, TheEquipSpellShieldsANormalMonsterInBattleOncePerTurn) {
  Board board;
  Card equip = board.Place(me, LOCATION_HAND, kEquip);
  // No monster is on the field yet, so the Equip Spell has nothing to equip and cannot be
  // activated.
  EXPECT_FALSE(board.CanActivate(equip));
  // The target is the opponent's, so the Equip Spell is not limited to my own monsters. At 500
  // attack against 3000 it would be destroyed in battle without the shield.
  Card normal =
      board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_NORMAL, .attack = 500});
  board.Activate(equip).Choose({normal}).Resolve();
  ASSERT_EQ(equip.GetEquipTarget(), normal);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, normal).Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));
  // A second attacker with the same 3000 attack repeats the battle, so the different outcome can
  // only come from the shield being used up.
  Card second = board.Place(me, LOCATION_MZONE, {.attack = 3000});
  board.Attack(second, normal).Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_GRAVE));
}

TEST(PhantasmSpiral, TheEquipSpellBringsOutTheSerpentAfterABattleAndMakesTheOpponentDiscard) {
  Board board;
  Card equip = board.Place(me, LOCATION_SZONE, kEquip);
  Card normal = board.Place(me, LOCATION_MZONE, kNormal);
  // Attaches the Equip Spell directly, without activating it, so the test starts from an equipped
  // monster.
  board.Equip(equip, normal);
  Card serpent = board.Place(me, LOCATION_DECK, kSerpent);
  Card discarded = board.Place(opponent, LOCATION_HAND),
       kept = board.Place(opponent, LOCATION_HAND);
  // The battle has to be finished before Main Phase 2, since having battled is what lets the Equip
  // Spell trigger there.
  board.Attack(normal, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
  // The prompt passes to the opponent after the trigger, because they pick which of their two
  // cards is discarded.
  board.ToMainPhase2().Trigger(equip).By(opponent).Choose({discarded}).Resolve();
  EXPECT_TRUE(serpent.IsLocation(LOCATION_MZONE));
  // The Equip Spell moves from the monster that battled to the Serpent it brought out.
  EXPECT_EQ(equip.GetEquipTarget(), serpent);
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE) && kept.IsLocation(LOCATION_HAND));
}

// The discard is declared only against a hand; an Equip Spell gone before it resolves does nothing.
TEST(PhantasmSpiral, TheEquipSpellDeclaresTheDiscardOnlyAgainstAHandAndNeedsItself) {
  for (bool hand : {false, true}) {
    Board board;
    Card equip = board.Place(me, LOCATION_SZONE, kEquip);
    Card normal = board.Place(me, LOCATION_MZONE, kNormal);
    board.Equip(equip, normal);
    Card serpent = board.Place(me, LOCATION_DECK, kSerpent);
    if (hand) board.Place(opponent, LOCATION_HAND);
    board.Attack(normal, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
    // Inspect looks at what the activation declared, and Meanwhile then destroys the Equip Spell
    // before its effect resolves. Swapping them would inspect after the card is gone.
    board.ToMainPhase2()
        .Trigger(equip)
        .Inspect([&] {
          EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_HANDES).has_value(), hand) << hand;
        })
        .Meanwhile([&] { Duel::Destroy(equip, REASON_EFFECT); })
        .Resolve();
    EXPECT_TRUE(serpent.IsLocation(LOCATION_DECK)) << hand;
    // The hand keeps its starting size, 1 or 0, so without the Serpent's summon there is no
    // discard either.
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), hand ? 1 : 0);
  }
}

// Once per turn by name: of two copies whose monsters battled, only one brings out a Serpent.
TEST(PhantasmSpiral, TheEquipSpellBringsOutOneSerpentATurn) {
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, kEquip),
       second = board.Place(me, LOCATION_SZONE, kEquip);
  Card one = board.Place(me, LOCATION_MZONE, kNormal),
       two = board.Place(me, LOCATION_MZONE, kNormal);
  board.Equip(first, one);
  board.Equip(second, two);
  // Two Serpents are in the Deck, so the second Equip Spell cannot be silent merely for want of
  // one to summon.
  board.Place(me, LOCATION_DECK, kSerpent);
  board.Place(me, LOCATION_DECK, kSerpent);
  board.Attack(one, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
  // Both equipped monsters battle, so each copy meets its own condition and only the shared limit
  // holds the second back.
  board.Attack(two, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
  board.ToMainPhase2().Trigger(first).ChooseAny().NoLongerOffering(second).Resolve();
  EXPECT_EQ(Duel::GetMatchingGroupCount(
                Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kSerpent); })),
            1);
}

TEST(PhantasmSpiral, TheEquipSpellWaitsForABattle) {
  Board board({.turn_player = opponent});
  Card equip = board.Place(me, LOCATION_SZONE, kEquip);
  Card normal = board.Place(me, LOCATION_MZONE, kNormal);
  board.Equip(equip, normal);
  // The Serpent waits in the Graveyard, a place the second half shows it can be summoned from, so
  // its absence is not why nothing is offered.
  board.Place(me, LOCATION_GRAVE, kSerpent);
  // Passes through the Battle Phase without an attack: entering the phase is not enough, the
  // equipped monster must battle.
  board.ToBattlePhase().Resolve();
  board.ToMainPhase2().NeverOffering(equip).Resolve();
  // In the opponent's turn too, once its monster battled mine.
  Board battled({.turn_player = opponent});
  Card spell = battled.Place(me, LOCATION_SZONE, kEquip);
  // With 3000 Defense in Defense Position, this monster can take the attack and still carry the
  // Equip Spell when Main Phase 2 comes.
  Card mine =
      battled.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_NORMAL, .defense = 3000},
                    {.position = POS_FACEUP_DEFENSE});
  battled.Equip(spell, mine);
  Card serpent = battled.Place(me, LOCATION_GRAVE, kSerpent);
  battled.Attack(battled.Place(opponent, LOCATION_MZONE), mine).Resolve();
  battled.ToMainPhase2().Trigger(spell).Resolve();
  EXPECT_TRUE(serpent.IsLocation(LOCATION_MZONE));
}

// ---- The Phantom Beast cards

// Fusion Summons a Chimera from a Beast and a Fiend in the hand, and uses its summon trigger.
Card FusionSummonChimera(Board& board) {
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // Gives a blank Spell a Fusion Summon effect, so the helper needs no real Fusion card.
  Fusion::RegisterSummonEff(spell);
  Card chimera = board.Place(me, LOCATION_EXTRA, kChimera);
  Card beast = board.Place(me, LOCATION_HAND, {.race = RACE_BEAST});
  Card fiend = board.Place(me, LOCATION_HAND, {.race = RACE_FIEND});
  // The answers follow the order of the prompts: the Fusion Monster, its two materials, then the
  // Chimera's own trigger. Both callers put a card in the opponent's hand before this point.
  board.Activate(spell).Choose({chimera}).Choose({beast, fiend}).Trigger(chimera).Resolve();
  return chimera;
}

TEST(PhantasmSpiral, TheChimeraBearsTheListedNameAndSetsUpARandomDiscard) {
  Board board;
  // A single card in hand makes the random discard predictable: it has to be this one.
  Card lost = board.Place(opponent, LOCATION_HAND);
  Card chimera = FusionSummonChimera(board);
  // The card was placed under kChimera but must also answer to this listed code.
  EXPECT_TRUE(chimera.IsCode(CARD_CHIMERA_MYTHICAL_BEAST));
  // Once per turn by name: a second copy Fusion Summoned that turn is offered nothing.
  Card again = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Fusion::RegisterSummonEff(again);
  Card copy = board.Place(me, LOCATION_EXTRA, kChimera);
  // The first Beast and Fiend were spent as materials, so the second Fusion Summon needs its own
  // pair.
  board.Place(me, LOCATION_HAND, {.race = RACE_BEAST});
  board.Place(me, LOCATION_HAND, {.race = RACE_FIEND});
  board.Activate(again).Choose({copy}).ChooseAny(2).NeverOffering(copy).Resolve();
  // Confirms that the second Fusion Summon took place, so the missing offer is not the result of a
  // summon that failed.
  EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));

  // It works in the End Phase even with the Chimera gone.
  board.Destroy(opponent, chimera).Resolve();
  // The discard was only set up when the Chimera was summoned, so the turn must be ended before it
  // can be checked.
  board.EndTurn().Resolve();
  EXPECT_TRUE(lost.IsLocation(LOCATION_GRAVE));

  // Summoned otherwise, it sets up nothing.
  Board revived;
  Card other = revived.Place(me, LOCATION_GRAVE, kChimera);
  revived.SummonByEffect(other).NeverOffering(other).Resolve();
}

// The End Phase discard asks only for a card in the opponent's hand, not for a Deck.
TEST(PhantasmSpiral, TheChimerasDiscardNeedsOnlyTheOpponentsHand) {
  Board board({.deck = 0});
  Card lost = board.Place(opponent, LOCATION_HAND);
  // The returned Chimera is not needed, as the helper has already used its trigger and set up the
  // discard.
  FusionSummonChimera(board);
  board.EndTurn().Resolve();
  EXPECT_TRUE(lost.IsLocation(LOCATION_GRAVE));
}

TEST(PhantasmSpiral, TheChimeraRevivesABeastFiendOrIllusionInTheOpponentsTurn) {
  for (auto [race, offered] :
       {std::pair(RACE_ILLUSION, true), {RACE_FIEND, true}, {RACE_DRAGON, false}}) {
    Board board({.turn_player = opponent});
    Card chimera = board.Place(me, LOCATION_GRAVE, kChimera);
    Card monster = board.Place(me, LOCATION_GRAVE, {.race = race});
    ASSERT_EQ(board.CanActivate(chimera), offered);
    // The Dragon row ends here: its refusal is the whole check, and there is nothing to activate.
    if (!offered) continue;
    board.Activate(chimera).Resolve();
    // The Chimera banishes itself from the Graveyard while the other monster comes back to the
    // field.
    EXPECT_TRUE(chimera.IsLocation(LOCATION_REMOVED) && monster.IsLocation(LOCATION_MZONE));
  }
  // In my own turn the effect is refused even with a Beast waiting in the Graveyard.
  Board mine;
  Card chimera = mine.Place(me, LOCATION_GRAVE, kChimera);
  mine.Place(me, LOCATION_GRAVE, {.race = RACE_BEAST});
  EXPECT_FALSE(mine.CanActivate(chimera));
  // The turn is right here, but the Chimera is alone in the Graveyard and does not count as a
  // monster for itself to revive.
  Board alone({.turn_player = opponent});
  EXPECT_FALSE(alone.CanActivate(alone.Place(me, LOCATION_GRAVE, kChimera)));
}

TEST(PhantasmSpiral, TheBeastTrapEquipsABeastAndDrawsForEachMonsterItSendsToTheGraveyard) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBeastTrap);
  Card beast = board.Place(me, LOCATION_MZONE, {.race = RACE_BEASTWARRIOR});
  board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});
  board.Activate(trap).Choose({beast}).Resolve();
  ASSERT_EQ(trap.GetEquipTarget(), beast);
  EXPECT_EQ(beast.GetAttack(), 1800);
  board.Attack(beast, board.Place(opponent, LOCATION_MZONE)).Resolve();
  // My hand started empty, so a count of 1 is exactly the one card drawn for the one monster
  // destroyed.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  // A monster banished instead of going to the Graveyard draws nothing.
  Board banishing;
  Card other = banishing.Place(me, LOCATION_SZONE, kBeastTrap);
  Card attacker = banishing.Place(me, LOCATION_MZONE, {.race = RACE_BEAST});
  banishing.Activate(other).Resolve();
  Card banished = banishing.Place(opponent, LOCATION_MZONE);
  // Must be set before the attack, so that the monster is redirected when the battle destroys it.
  step::BanishOnLeaving(banished, banished);
  banishing.Attack(attacker, banished).Resolve();
  // Shows the redirect worked, without which the empty hand below would prove nothing about
  // banished monsters.
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

// The activation names its Damage Step hint once, as the one mask read in both turns.
TEST(PhantasmSpiral, TheBeastTrapGivesItsDamageStepHintAsOneMask) {
  Board board;
  ExpectHintTimings(board.Place(me, LOCATION_SZONE, kBeastTrap), EFFECT_TYPE_ACTIVATE,
                    LOCATION_NONE, TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP);
}

TEST(PhantasmSpiral, TheBeastTrapGoneBeforeItsDrawResolvesDrawsNothing) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBeastTrap);
  Card beast = board.Place(me, LOCATION_MZONE, {.race = RACE_BEAST});
  board.Activate(trap).Resolve();
  // The battle is one that would earn a draw, but the trap is destroyed after its draw effect is
  // activated and before it resolves.
  board.Attack(beast, board.Place(opponent, LOCATION_MZONE))
      .Meanwhile([&] { Duel::Destroy(trap, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(PhantasmSpiral, TheBeastTrapGoesToTheGraveyardWhenItsTargetTurnsFacedown) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBeastTrap);
  Card beast = board.Place(me, LOCATION_MZONE, {.race = RACE_BEAST});
  // The target is turned face-down while the activation waits, so the trap finds no monster it can
  // equip and cannot stay on the field.
  board.Activate(trap)
      .Meanwhile([&] { Duel::ChangePosition(beast, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

// The Field Spell's Token is declared for no player and its summon for the Field Spell's player:
// here the opponent.
TEST(PhantasmSpiral, TheFieldSpellsTokenIsDeclaredForNoPlayer) {
  Board board;
  // The sides are swapped from the earlier Token test, so a declaration that simply named me would
  // be caught.
  Card field = board.Place(opponent, LOCATION_FZONE, kField);
  Card one = board.PlaceQuick(me), two = board.PlaceQuick(me);
  // Inspect stands between Trigger and Forced because the Token's declaration has to be read while
  // its link is waiting, before the Token arrives and starts the search.
  board.Activate(one)
      .Respond(two)
      .By(opponent)
      .Trigger(field)
      .Inspect([] { ExpectDeclaredTokens(1, 1, PLAYER_0, opponent); })
      .Forced(field)
      .Resolve();
}

}  // namespace

// Banished and returned while its Token link waits, the Field Spell is a new card, but that link
// never reads the card: the Token still comes.
TEST(PhantasmSpiral, TheFieldSpellBanishedAndReturnedWhileItsTokenWaitsStillMakesIt) {
  Board board({.turn_player = opponent});
  Card field = board.Place(me, LOCATION_FZONE, kField);
  board.Activate(board.PlaceQuick(opponent))
      .By(me)
      .Trigger(field)
      .Meanwhile([&] { BanishAndReturn(field); })
      .Resolve();
  // Confirms that the Field Spell did come back, so the Token check below covers the returned card
  // and not one still banished.
  EXPECT_TRUE(field.IsLocation(LOCATION_FZONE));
  EXPECT_TRUE(MyToken());
}
