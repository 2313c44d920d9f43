/*
 * Plays short scripted duels for seven cards, named here by passcode, and compares where cards end
 * up, LP and hand size with the rules they should follow. A test places its cards on a fresh
 * Board, chains the expected prompts and answers onto one play, and runs it with Resolve before
 * reading the results. Meanwhile changes the field while an effect waits, and Inspect reads what
 * was declared. Order matters when placing cards: a refusal is often checked just before the last
 * needed card goes down, so that this card alone makes the difference.
 */
#include "board.h"

namespace {

constexpr Passcode kEarth = 15545291, kAnytime = 18235309, kShield = 19870120, kDraw = 22842126,
                   kDark = 23064604, kWater = 23689697, kRandom = 26205777;

// Gives no code of its own; the tests of the Dark One, where names matter, spell out codes
// instead.
const Plain kMonarchSpell = {.type = TYPE_SPELL, .setcodes = {SET_MONARCH}};
// Marks a placed monster as Tribute Summoned without playing out a summon, which is what the
// one-Tribute rule and the shield look at.
const Lying kTributed = {.summoned = SUMMON_TYPE_TRIBUTE};

// One Tribute will do if it was Tribute Summoned; one Normal Summoned without Tributes or Special
// Summoned will not.
TEST(Monarch, OneTributeSufficesIfItWasTributeSummoned) {
  // The random one is left out here; its own test pays two ordinary Tributes.
  for (Passcode code : {kEarth, kDark, kWater}) {
    // The first row has to name its type: the braced rows after it take no part in deduction and
    // are converted to the same pair.
    for (auto [lying, offered] : {std::pair(kTributed, true),
                                  {Lying{.summoned = SUMMON_TYPE_NORMAL}, false},
                                  {Lying{.summoned = SUMMON_TYPE_SPECIAL}, false}}) {
      Board board;
      board.Place(me, LOCATION_MZONE, Plain{}, lying);
      Card monarch = board.Place(me, LOCATION_HAND, code);
      // One monster on the field is too few for a summon that takes two Tributes, so both answers
      // hang on how that monster was summoned. Setting follows the same rule as summoning.
      EXPECT_EQ(board.CanSummon(monarch), offered) << code;
      EXPECT_EQ(board.CanSet(monarch), offered) << code;
    }
  }
}

// Tribute Summoned with an EARTH Tribute it destroys the face-down targets and draws, even when the
// target was turned face-up meanwhile; without one it draws nothing.
TEST(Monarch, TheEarthOneDestroysFacedownCardsAndDrawsForAnEarthTribute) {
  for (Attribute attribute : {ATTRIBUTE_EARTH, ATTRIBUTE_WIND}) {
    Board board;
    Card tribute = board.Place(me, LOCATION_MZONE, {.attribute = attribute}, kTributed);
    Card earth = board.Place(me, LOCATION_HAND, kEarth);
    Card first = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
    Card second =
        board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    // A face-up decoy: it must be missing from the targets offered below.
    board.Place(opponent, LOCATION_MZONE, Plain{});
    // The count already includes the monarch. Summoning it takes 1 away, so an EARTH Tribute gives
    // 1 - 1 + 1 = 1 and a WIND Tribute gives 1 - 1 = 0.
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    board.Summon(earth)
        .Choose({tribute})
        .Forced(earth)
        .Offering({first, second})
        .Choose({first, second})
        .Meanwhile([&] { Duel::ChangePosition(first, POS_FACEUP_ATTACK); })
        .Resolve();
    // Both were legal targets when the effect was activated, but the position is looked at again
    // on resolution: the one turned face-up stays, the one still face-down is destroyed.
    EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
    bool draws = attribute == ATTRIBUTE_EARTH;
    // The unary plus promotes the attribute to an integer, so a failure prints it as a number.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand - 1 + (draws ? 1 : 0))
        << +attribute;
  }
}

// With no face-down card to target it still draws for its EARTH Tribute.
TEST(Monarch, TheEarthOneDrawsWithNothingToDestroy) {
  Board board;
  Card tribute = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_EARTH}, kTributed);
  Card earth = board.Place(me, LOCATION_HAND, kEarth);
  board.Place(opponent, LOCATION_MZONE, Plain{});
  // The face-up monster is no legal target, so the script has no target to choose, yet the trigger
  // is still forced. The hand goes from 1 to 0 with the summon and back to 1 with the draw.
  board.Summon(earth).Choose({tribute}).Forced(earth).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

// Refusals are checked one condition at a time: first your own turn, then a hand without a monster
// that needs a Tribute, last a second use in the same turn.
TEST(Monarch, TheAnytimeSpellTributeSummonsInTheOpponentsMainAndBattlePhasesOnly) {
  {
    // A monster to Tribute and a Level 6 monster in hand are both present, so what is wrong here
    // is the turn.
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kAnytime, {.position = POS_FACEUP});
    board.Place(me, LOCATION_MZONE, Plain{});
    board.Place(me, LOCATION_HAND, {.level = 6});
    EXPECT_FALSE(board.CanActivate(spell));
  }
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_SZONE, kAnytime, {.position = POS_FACEUP});
  Card tribute = board.Place(me, LOCATION_MZONE, Plain{});
  Card small = board.Place(me, LOCATION_HAND, {.level = 4});
  EXPECT_FALSE(board.CanActivate(spell)) << "a monster that needs no Tribute";
  Card big = board.Place(me, LOCATION_HAND, {.level = 6});
  // The opponent's action has an empty effect; it is there to start a chain that the spell can
  // answer. The prompts then come in a fixed order: the monster, its position, the Tribute.
  board.Do(opponent, [](const Call&) {})
      .Respond(spell)
      .Choose({big})
      .InPosition(POS_FACEDOWN_DEFENSE)
      .Choose({tribute})
      .Resolve();
  EXPECT_TRUE(big.IsLocation(LOCATION_MZONE) && big.IsFacedown());
  // Set face-down with a Tribute, it still counts as Tribute Summoned.
  EXPECT_TRUE(big.IsTributeSummoned());
  EXPECT_TRUE(small.IsLocation(LOCATION_HAND));
  // With a new Level 6 monster in hand and the Set one available as a Tribute, neither can be what
  // is lacking.
  board.Place(me, LOCATION_HAND, {.level = 6});
  EXPECT_FALSE(board.CanActivate(spell)) << "once per turn";
}

// The spell has to be on the field still when its effect resolves. Destroyed while it waits, it
// asks for no monster and no Tribute, and the Level 6 monster stays in the hand.
TEST(Monarch, TheAnytimeSpellSummonsNothingOnceItHasLeft) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_SZONE, kAnytime, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, Plain{});
  Card big = board.Place(me, LOCATION_HAND, {.level = 6});
  board.Do(opponent, [](const Call&) {})
      .Respond(spell)
      .Meanwhile([spell] { Duel::Destroy(spell, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(big.IsLocation(LOCATION_HAND));
}

// Three rules are checked in turn: its controller's Tribute Summoned monsters cannot be targeted,
// are not destroyed by effects, and its controller cannot Special Summon from the Extra Deck.
TEST(Monarch, TheShieldGuardsTributeSummonedMonstersAndLocksTheExtraDeck) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_SZONE, kShield, {.position = POS_FACEUP});
  Card tributed = board.Place(me, LOCATION_MZONE, Plain{}, kTributed);
  // Face-down but Tribute Summoned, to show that the guard does not depend on position.
  Card hidden = board.Place(me, LOCATION_MZONE, Plain{},
                            {.position = POS_FACEDOWN_DEFENSE, .summoned = SUMMON_TYPE_TRIBUTE});
  Card plain = board.Place(me, LOCATION_MZONE, Plain{}, {.summoned = SUMMON_TYPE_NORMAL});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{}, kTributed);
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell).Does(action::DestroyTarget(Anyones(LOCATION_MZONE))).Register();
  // The opponent's monster is offered although it was Tribute Summoned too: the guard covers its
  // controller's side alone.
  board.Activate(spell).Offering({plain, theirs}).Choose({plain}).Resolve();
  EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
  // This destruction targets nothing, so it tests the second protection apart from the first.
  board.Destroy(opponent, Group({tributed, hidden})).Resolve();
  EXPECT_TRUE(tributed.IsLocation(LOCATION_MZONE) && hidden.IsLocation(LOCATION_MZONE));
  // The lock is narrow: the same player may still Special Summon from the hand, and the opponent
  // may still use their own Extra Deck.
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_FUSION});
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fusion));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(
      opponent, board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_FUSION})));
}

TEST(Monarch, TheDrawSpellSendsAnotherMonarchSpellAndDraws2) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDraw);
  // A Spell outside the archetype cannot pay the cost, and the card cannot pay with itself.
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  EXPECT_FALSE(board.CanActivate(spell));
  Card cost = board.Place(me, LOCATION_HAND, kMonarchSpell);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(cost.IsLocation(LOCATION_GRAVE));
  // The cost is sent to the Graveyard, not discarded, and the reason has to say so; the Dark One's
  // cost below is a discard.
  EXPECT_FALSE(cost.IsReason(REASON_DISCARD));
  // Three cards in hand, less the spell and its cost, plus 2 drawn: 3 - 2 + 2 = 3.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
}

// The opponent picks which of the three is added; once per turn by name.
TEST(Monarch, TheDrawSpellLetsTheOpponentPickFromThreeInTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kDraw);
  Card other = board.Place(me, LOCATION_GRAVE, kDraw);
  Group three = board.Fill(me, LOCATION_DECK, 2, kMonarchSpell);
  EXPECT_FALSE(board.CanActivate(spell)) << "with only two beside plain Spells";
  Card fourth = board.Place(me, LOCATION_DECK, kMonarchSpell);
  board.Activate(spell)
      .Choose({three[0], three[1], fourth})
      .By(opponent)
      .Choose({three[1]})
      .Resolve();
  EXPECT_TRUE(three[1].IsLocation(LOCATION_HAND));
  // This one was not picked, yet the opponent saw it: the three are revealed before the choice.
  EXPECT_TRUE(board.WasShown(three[0], opponent));
  EXPECT_TRUE(three[0].IsLocation(LOCATION_DECK) && fourth.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  // Two Monarch cards are left in the Deck after the first use. This one brings them back to
  // three, so the refusal comes from the name and not from a shortage.
  board.Place(me, LOCATION_DECK, kMonarchSpell);
  EXPECT_FALSE(board.CanActivate(other)) << "once per turn by name";
}

TEST(Monarch, TheDarkOneSendsTwoNamesAndShufflesAnOpponentsCard) {
  Board board;
  Card tribute = board.Place(me, LOCATION_MZONE, Plain{}, kTributed);
  Card dark = board.Place(me, LOCATION_HAND, kDark);
  Card a = board.Place(me, LOCATION_DECK,
                       {.code = 990100001, .type = TYPE_SPELL, .setcodes = {SET_MONARCH}});
  // Has the same code as the card above, so the two count as one name. The second name lies in the
  // hand, which shows that hand and Deck can be combined.
  Card a2 = board.Place(me, LOCATION_DECK,
                        {.code = 990100001, .type = TYPE_SPELL, .setcodes = {SET_MONARCH}});
  Card b = board.Place(me, LOCATION_HAND,
                       {.code = 990100002, .type = TYPE_TRAP, .setcodes = {SET_MONARCH}});
  // The opponent has a card on the field, in the Graveyard and in the hand, so the option below
  // has something to decide; the one taken leads to the monster on the field.
  Card field = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card grave = board.Place(opponent, LOCATION_GRAVE, Plain{});
  board.Place(opponent, LOCATION_HAND, Plain{});
  board.Summon(dark)
      .Choose({tribute})
      .Trigger(dark)
      .Choose({a, b})
      .Option(aux::Stringid(kDark, 4))
      .Choose({field})
      .Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE) && b.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(a2.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(field.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(grave.IsLocation(LOCATION_GRAVE));
}

// Two cards with one code are a single name. The Tribute Summon itself goes through, but the
// trigger is not offered, although the opponent has a card to shuffle.
TEST(Monarch, TheDarkOneNeedsTwoNames) {
  Board board;
  Card tribute = board.Place(me, LOCATION_MZONE, Plain{}, kTributed);
  Card dark = board.Place(me, LOCATION_HAND, kDark);
  board.Fill(me, LOCATION_DECK, 2,
             {.code = 990100001, .type = TYPE_SPELL, .setcodes = {SET_MONARCH}});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Summon(dark).Choose({tribute}).NeverOffering(dark).Resolve();
}

// It declares what it takes back, for no player, but does not show it.
TEST(Monarch, TheDarkOneBringsBackAMonarchFromTheGraveyardInAMainPhase) {
  Board board({.turn_player = opponent});
  Card dark = board.Place(me, LOCATION_GRAVE, kDark);
  Card cost = board.Place(me, LOCATION_HAND, kMonarchSpell);
  // Each decoy misses by one value, 1100 DEF here and 2300 ATK below, so a check of ATK or DEF
  // alone would wrongly offer one of them.
  board.Place(me, LOCATION_GRAVE, {.attack = 2400, .defense = 1100});
  board.Place(me, LOCATION_GRAVE, {.attack = 2300, .defense = 1000});
  Card monarch = board.Place(me, LOCATION_GRAVE, kRandom);
  board.Do(opponent, [](const Call&) {})
      .Respond(dark)
      .Choose({cost})
      .Offering({monarch, dark})
      .Choose({monarch})
      .Inspect([monarch] { ExpectDeclared(0, CATEGORY_TOHAND, monarch, PLAYER_0); })
      .Resolve();
  EXPECT_FALSE(board.WasShown(monarch, opponent));
  EXPECT_TRUE(monarch.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(cost.IsLocation(LOCATION_GRAVE) && cost.IsReason(REASON_DISCARD));
  // A new card to discard is supplied, so a missing cost cannot explain why the second attempt is
  // not offered.
  board.Place(me, LOCATION_HAND, kMonarchSpell);
  board.Do(opponent, [](const Call&) {}).NeverOffering(dark).Resolve();
}

// With a WATER Tribute the opponent cannot answer by activating a targeted card, but may use
// another; without one they may use the targeted one.
TEST(Monarch, TheWaterOneShieldsItsTargetsFromAnswersForAWaterTribute) {
  // The number picks the answer tried: 0 expects the targeted card not to be offered, 1 answers
  // with the untargeted card, 2 answers with the targeted card after a FIRE Tribute.
  for (auto [attribute, answer] :
       {std::pair(ATTRIBUTE_WATER, 0), {ATTRIBUTE_WATER, 1}, {ATTRIBUTE_FIRE, 2}}) {
    Board board;
    Card tribute = board.Place(me, LOCATION_MZONE, {.attribute = attribute}, kTributed);
    Card water = board.Place(me, LOCATION_HAND, kWater);
    Card targeted = board.PlaceQuick(opponent);
    Card untargeted = board.PlaceQuick(opponent);
    Play play = board.Summon(water).Choose({tribute}).Trigger(water).Choose({targeted});
    if (answer == 0) {
      play.NeverOffering(targeted).Resolve();
      EXPECT_TRUE(targeted.IsLocation(LOCATION_GRAVE));
    } else {
      // Being able to respond is the whole check in these rows, so no expectation follows.
      play.Respond(answer == 1 ? untargeted : targeted).Resolve();
    }
  }
}

// The opponent holds a single card, which makes the random discard predictable. A Level 7 monster
// costs 700 LP, from 8000 to 7300; a Spell is discarded without damage.
TEST(Monarch, TheRandomOneDiscardsAtRandomAndBurnsForAMonster) {
  for (auto [plain, damage] : {std::pair(Plain{.level = 7}, 700), {Plain{.type = TYPE_SPELL}, 0}}) {
    Board board;
    Card tribute = board.Place(me, LOCATION_MZONE, Plain{});
    Card second = board.Place(me, LOCATION_MZONE, Plain{});
    Card random = board.Place(me, LOCATION_HAND, kRandom);
    Card discarded = board.Place(opponent, LOCATION_HAND, plain);
    board.Summon(random).Choose({tribute, second}).Forced(random).Resolve();
    EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - damage);
  }
}

// What the Anytime Spell summons, what the Draw Spell adds and what the Dark One sends are
// declared for no player: here the cards are the opponent's.
TEST(Monarch, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board;
    Card spell = board.Place(opponent, LOCATION_SZONE, kAnytime, {.position = POS_FACEUP});
    board.Place(opponent, LOCATION_MZONE, Plain{});
    board.Place(opponent, LOCATION_HAND, {.level = 6});
    // The action by the other player is chain link 1 and the spell answers as link 2, hence the 2
    // below. In the next two blocks the card starts the chain itself and is read from link 1.
    board.Do(me, [](const Call&) {})
        .Respond(spell)
        .Inspect([] { ExpectDeclaredFrom(2, CATEGORY_SUMMON, 1, PLAYER_0, LOCATION_NONE); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_GRAVE, kDraw);
    board.Fill(opponent, LOCATION_DECK, 3, kMonarchSpell);
    board.Activate(spell)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny(3)
        .By(me)
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card tribute = board.Place(opponent, LOCATION_MZONE, Plain{}, kTributed);
    Card dark = board.Place(opponent, LOCATION_HAND, kDark);
    board.Place(opponent, LOCATION_DECK,
                {.code = 990100001, .type = TYPE_SPELL, .setcodes = {SET_MONARCH}});
    board.Place(opponent, LOCATION_DECK,
                {.code = 990100002, .type = TYPE_TRAP, .setcodes = {SET_MONARCH}});
    // The one card that can be shuffled back, so nothing more has to be chosen after the two cards
    // are sent.
    board.Place(me, LOCATION_MZONE, Plain{});
    board.Summon(dark)
        .Choose({tribute})
        .Trigger(dark)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 2, PLAYER_0, LOCATION_DECK); })
        .ChooseAny(2)
        .Resolve();
  }
}

}  // namespace
