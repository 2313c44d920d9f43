/*
 * Checks five Resonator passcodes in small duels: an ATK gain passed on by a material, a summon
 * from the Deck, two searching Spells, and a monster that protects, summons itself and locks the
 * Extra Deck. SynchroInExtra supplies the Synchro monsters, and kResonator is the stock target for
 * searches. Tests that expect a refusal keep a legal target or an otherwise legal board in place,
 * so that only the rule under test can be the cause. State is read after Resolve, and some tests
 * go on to end the turn to see what lasts.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kBooster = 13708425, kCaller = 13764881, kRecycler = 15576074, kGuard = 19434243,
                   kSearcher = 23008320;

const Plain kResonator = {.type = TYPE_EFFECT, .setcodes = {SET_RESONATOR}, .race = RACE_FIEND};

// A Synchro monster of that Level in the Extra Deck, with its procedure.
Card SynchroInExtra(Board& board, int level, Attribute attribute = ATTRIBUTE_DARK) {
  // The ATK is fixed at 2000, so a gain of 300 reads as 2300 in the tests below.
  Card synchro = board.Place(
      me, LOCATION_EXTRA,
      {.type = TYPE_EFFECT | TYPE_SYNCHRO, .attribute = attribute, .level = level, .attack = 2000});
  // Without the procedure the placed monster would have no way to be Synchro Summoned.
  Synchro::AddProcedure(synchro);
  return synchro;
}

TEST(Resonator, TheBoosterGivesOnlyASynchroMonster300Attack) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster);
  Card synchro = SynchroInExtra(board, 6);
  board.SpecialSummon(synchro).Choose({booster, board.Place(me, LOCATION_MZONE)}).Resolve();
  EXPECT_EQ(synchro.GetAttack(), 2300);
  board.Destroy(opponent, booster).Resolve();  // it outlives its material
  EXPECT_EQ(synchro.GetAttack(), 2300);

  // The same material used for a Link Summon. The procedure takes exactly 1 material, so the
  // Booster alone is enough, and the Link Monster must stay at its printed 1000.
  Card other = board.Place(me, LOCATION_MZONE, kBooster);
  Card link = board.Place(
      me, LOCATION_EXTRA,
      {.type = TYPE_EFFECT | TYPE_LINK, .level = 1, .attack = 1000, .markers = LINK_MARKER_BOTTOM});
  Link::AddProcedure(link, {.min = 1, .max = 1});
  board.SpecialSummon(link).Choose(other).Resolve();
  EXPECT_EQ(link.GetAttack(), 1000);
}

// The gain is the Synchro monster's until it leaves the field or is turned face-down: taken, it
// keeps it; turned face-down and up, or banished and returned, it has lost it.
TEST(Resonator, TheBoosterGainStaysWithTheSynchroUntilItMovesOrTurns) {
  for (auto [way, kept] :
       {std::pair(kTaken, true), {kTurnedFaceDownAndUp, false}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(way.what);
    Board board;
    Card booster = board.Place(me, LOCATION_MZONE, kBooster);
    Card synchro = SynchroInExtra(board, 6);
    board.SpecialSummon(synchro).Choose({booster, board.Place(me, LOCATION_MZONE)}).Resolve();
    EXPECT_EQ(synchro.GetAttack(), 2300);
    // The ATK is read once the change is complete: 2300 if the gain survived it, 2000 if only the
    // printed value is left.
    way.befalls(synchro);
    EXPECT_EQ(synchro.GetAttack(), kept ? 2300 : 2000);
  }
}

TEST(Resonator, TheCallerNeedsAFaceUpSynchroOnEitherField) {
  // One round for each controller of the Synchro monster, since either side's counts.
  for (Player side : {opponent, me}) {
    Board board;
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    board.Place(side, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 6},
                {.summoned = SUMMON_TYPE_SYNCHRO});
    Card called = board.Place(me, LOCATION_DECK, kResonator);
    // A second Caller in the Deck is not among the cards offered, so it cannot call its own name.
    board.Place(me, LOCATION_DECK, kCaller);
    board.Summon(caller).Trigger(caller).Offering({called}).Choose({called}).Resolve();
    EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  }
  // The Deck still holds a Resonator here. Only the face-down position of the Synchro monster
  // keeps the trigger from being offered.
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 6},
              {.position = POS_FACEDOWN_DEFENSE, .summoned = SUMMON_TYPE_SYNCHRO});
  board.Place(me, LOCATION_DECK, kResonator);
  board.Summon(caller).NeverOffering(caller).Resolve();
}

TEST(Resonator, TheRecyclerSearchesALevel4AndStacksTwoResonators) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRecycler);
  Card a = board.Place(me, LOCATION_GRAVE, kResonator);
  Card b = board.Place(me, LOCATION_GRAVE, kResonator);
  // This Spell has the setcode and the next card is a monster without it; neither may be targeted.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_RESONATOR}});
  board.Place(me, LOCATION_GRAVE, {});
  Card four = board.Place(me, LOCATION_DECK, {.level = 4});
  // One Level too low. That leaves a single legal find, and the play scripts no choice for the
  // search.
  board.Place(me, LOCATION_DECK, {.level = 3});
  board.Activate(spell)
      .Offering({a, b})
      .Choose({a, b})
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, me, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(four.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(four, opponent));
  // The order of the two returned cards is left open, so the top 2 cards are compared as a group.
  Group top = Duel::GetDecktopGroup(me, 2);
  EXPECT_TRUE(top.IsContains(a) && top.IsContains(b));
}

TEST(Resonator, TheRecyclerStillSearchesWhenItsTargetsAreGone) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRecycler);
  Card a = board.Place(me, LOCATION_GRAVE, kResonator);
  Card b = board.Place(me, LOCATION_GRAVE, kResonator);
  Card four = board.Place(me, LOCATION_DECK, {.level = 4});
  // Both targets are banished while the Spell waits to resolve. The search must go ahead even
  // though nothing can be put back on the Deck.
  board.Activate(spell)
      .Choose({a, b})
      .Meanwhile([&] { Duel::Remove(Group(a) + b, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(four.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(a.IsLocation(LOCATION_REMOVED));
  // Without a Level 4 card in the Deck it cannot be activated.
  Board other;
  // Two legal targets lie in the Graveyard, so the refusal can only come from the Deck.
  other.Fill(me, LOCATION_GRAVE, 2, kResonator);
  EXPECT_FALSE(other.CanActivate(other.Place(me, LOCATION_HAND, kRecycler)));
}

TEST(Resonator, TheGuardShieldsARedDragonArchfiendSynchroSummonedWithIt) {
  for (bool archfiend : {true, false}) {
    Board board;
    Card guard = board.Place(me, LOCATION_MZONE, kGuard);
    Card synchro = archfiend ? board.Place(me, LOCATION_EXTRA, CARD_RED_DRAGON_ARCHFIEND)
                             : SynchroInExtra(board, 8);
    // SynchroInExtra already adds the procedure, so only the card placed by its passcode needs it
    // here.
    if (archfiend) Synchro::AddProcedure(synchro);
    // The materials must add up to Level 8, so the Guard counts as 1 beside the Level 7 monster.
    board.SpecialSummon(synchro)
        .Choose({guard, board.Place(me, LOCATION_MZONE, {.level = 7})})
        .Resolve();
    ASSERT_TRUE(synchro.IsSynchroSummoned());
    // IsHasEffect gives an empty effect when none applies, so its description is read only behind
    // the check below.
    Effect shield = synchro.IsHasEffect(EFFECT_INDESTRUCTABLE_BATTLE);
    EXPECT_EQ(static_cast<bool>(shield), archfiend);
    if (shield) {
      EXPECT_EQ(shield.GetDescription(), aux::SystemString(3000));
    }
    // The opponent needs the turn to attack, which also shows that the shield outlasts the turn of
    // the summon. An attacker with 4000 ATK beats the plain Synchro monster's 2000, so only a
    // shielded one stays.
    board.EndTurn().Resolve();
    board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 4000}), synchro).Resolve();
    EXPECT_EQ(synchro.IsLocation(LOCATION_MZONE), archfiend);
  }
}

TEST(Resonator, TheGuardSummonsItselfBesideNothingButDarkSynchroMonsters) {
  struct Case {
    Plain monster;
    Position position;
    bool allowed;
  };
  const Plain dark = {.type = TYPE_EFFECT | TYPE_SYNCHRO, .attribute = ATTRIBUTE_DARK, .level = 7};
  const Plain light = {
      .type = TYPE_EFFECT | TYPE_SYNCHRO, .attribute = ATTRIBUTE_LIGHT, .level = 7};
  // Only the first row may pass. The others break one condition each: face-down, LIGHT instead of
  // DARK, and DARK but no Synchro monster.
  for (auto [monster, position, allowed] :
       {Case{dark, POS_FACEUP_ATTACK, true},
        {dark, POS_FACEDOWN_DEFENSE, false},
        {light, POS_FACEUP_ATTACK, false},
        {{.attribute = ATTRIBUTE_DARK}, POS_FACEUP_ATTACK, false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, monster, {.position = position});
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kGuard)), allowed);
  }
  Board board;
  Card guard = board.Place(me, LOCATION_HAND, kGuard);
  Card copy = board.Place(me, LOCATION_HAND, kGuard);
  board.Activate(guard).Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_MZONE));
  // Clears the field so that the copy finds it as empty as the first Guard did. Left there, the
  // Guard would block the copy as a monster that is no Synchro, and the refusal would say nothing
  // about the limit per turn.
  Duel::SendtoGrave(guard, REASON_RULE);
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(Resonator, TheGuardsSearchLocksTheExtraDeckToDarkSynchroMonsters) {
  // The lock comes whether or not the searched card is still there.
  for (bool found : {true, false}) {
    Board board;
    Card guard = board.Place(me, LOCATION_GRAVE, kGuard);
    Card searched = board.Place(me, LOCATION_DECK, kResonator);
    Play play = board.SummonByEffect(guard).Trigger(guard);
    // The play is kept in a variable because only one round adds this step. It changes the play in
    // place, so the returned value is dropped.
    if (!found) (void)play.Meanwhile([&] { Duel::SendtoGrave(searched, REASON_EFFECT); });
    play.Resolve();
    EXPECT_EQ(searched.IsLocation(LOCATION_HAND), found);
    // With the Guard it makes Level 8, the Level of both Synchro monsters below, so the attribute
    // alone decides which one can be summoned.
    board.Place(me, LOCATION_MZONE, {.level = 7});
    Card light = SynchroInExtra(board, 8, ATTRIBUTE_LIGHT);
    Card dark = SynchroInExtra(board, 8);
    EXPECT_FALSE(board.CanSpecialSummon(light));
    EXPECT_TRUE(board.CanSpecialSummon(dark));
    // Besides being refused, the monster under the lock carries this mark, while the DARK one does
    // not.
    EXPECT_TRUE(light.IsHasEffect(CARD_CLOCK_LIZARD));
    EXPECT_FALSE(dark.IsHasEffect(CARD_CLOCK_LIZARD));
    // LIGHT and no Synchro monster, yet summoned from the hand: the lock covers the Extra Deck
    // alone.
    Card in_hand = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_LIGHT});
    board.SummonByEffect(in_hand).Resolve();
    EXPECT_TRUE(in_hand.IsLocation(LOCATION_MZONE));
    // The lock ends with the turn.
    board.EndTurn().Resolve();
    EXPECT_FALSE(Duel::IsPlayerAffectedByEffect(me, EFFECT_CANNOT_SPECIAL_SUMMON));
  }
}

// The search waits for the end of the effect that summoned it, and is once per turn by name.
TEST(Resonator, TheGuardsSearchFollowsASummonMidEffectOncePerTurn) {
  Board board;
  Card guard = board.Place(me, LOCATION_GRAVE, kGuard);
  Card copy = board.Place(me, LOCATION_GRAVE, kGuard);
  Card first = board.Place(me, LOCATION_DECK, kResonator);
  // Stays in the Deck after the first search, so the copy's silence is not due to a lack of
  // targets.
  board.Place(me, LOCATION_DECK, kResonator);
  // Something more for the same effect to do once the Guard is out, so that the summon is not the
  // last thing to happen.
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(guard, after).Trigger(guard).Choose({first}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND));
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();
}

TEST(Resonator, TheSearcherAddsAResonatorMonster) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSearcher);
  Card monster = board.Place(me, LOCATION_DECK, kResonator);
  // A Spell with the setcode and a monster without it, neither of which may be offered.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_RESONATOR}});
  board.Place(me, LOCATION_DECK, {});
  board.Activate(spell).Offering({monster}).Choose({monster}).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
}

}  // namespace
