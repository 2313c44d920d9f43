/*
 * Runs scripted duels for five groups of cards: a Fusion knight, a one-material Fusion Spell, a
 * Tuner, a line of monsters that level up, and a Trap that stacks the Deck. Each test sets up a
 * Board, queues the expected prompts and answers on a Play, and resolves it before reading the
 * result. The level-up tests share a helper that plays several turns in a row, and they register
 * flags by hand to put a card into a state that would otherwise take earlier play. The closing
 * test repeats several summons with the opponent as the user, to check what is declared for them.
 */
#include "board.h"

namespace {

constexpr Passcode kKnight = 13722870, kOneMaterial = 1784686, kTuner = 15141103,
                   kLucius = 12817939;
constexpr Passcode kStacker = 23020408;
// These passcodes also serve as flag names, and the meaning depends on the carrier.
// kPreviousLucius on a kLucius says that it came from the stage before, and no card with that code
// is placed here. kLucius on a kNextLucius says the same one stage up, while on a kLucius it is
// the level-up mark.
constexpr Passcode kSuccessor = 49217579, kNextLucius = 58206034, kPreviousLucius = 85313220;
// The level-up mark as the Lucius puts it on itself after its battle.
constexpr ResetFlags kLuciusMark = RESETS_STANDARD_PHASE_END | RESET_SELF_TURN | RESET_PLAYED;

// ---- The Fusion knight

// The successor comes from the hand or the Deck, whichever holds it.
TEST(DarkMagician, TheKnightShieldsItsControllerAndCallsItsSuccessorWhenDestroyedByBattle) {
  for (Location from : {LOCATION_DECK, LOCATION_HAND}) {
    SCOPED_TRACE(from);
    Board board;
    Card knight = board.Place(me, LOCATION_MZONE, kKnight);
    Card successor = board.Place(me, from, kSuccessor);
    Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(knight, wall).Choose(successor).Resolve();
    // Losing this battle against 3000 attack would normally cost its controller Life Points, so
    // the untouched starting 8000 shows that the damage was prevented.
    EXPECT_EQ(Duel::GetLP(me), 8000);
    EXPECT_TRUE(successor.IsOnField() && successor.IsControler(me));
  }
}

TEST(DarkMagician, TheKnightBanishedInsteadOrWithoutItsSuccessorCallsNothing) {
  for (bool banished : {true, false}) {
    Board board;
    Card knight = board.Place(me, LOCATION_MZONE, kKnight);
    // The banished pass does have the successor in the Deck, so the redirect is the one thing that
    // stops the call. The other pass is destroyed normally but puts a different card there.
    Card successor = board.Place(me, LOCATION_DECK, banished ? kSuccessor : 0);
    if (banished) board.Affect(knight, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
    Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    // No answer is queued, as no choice is expected in either pass.
    board.Attack(knight, wall).Resolve();
    EXPECT_TRUE(successor.IsLocation(LOCATION_DECK));
    EXPECT_TRUE(knight.IsLocation(banished ? LOCATION_REMOVED : LOCATION_GRAVE));
  }
}

// ---- The one-material Fusion Spell

TEST(DarkMagician, TheSpellFusesAMagicianAloneIntoAFusionThatListsIt) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kOneMaterial);
  // On the field the Spell answers to a passcode other than the one it was placed under.
  EXPECT_TRUE(spell.IsCode(10000050));
  Card magician = board.Place(me, LOCATION_MZONE, CARD_DARK_MAGICIAN);
  // This monster has the archetype but not the name, and the next one has the name but is the
  // opponent's. Neither may appear in the Offering list.
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_DARK_MAGICIAN}});
  board.Place(opponent, LOCATION_MZONE, CARD_DARK_MAGICIAN);
  Card knight = board.Place(me, LOCATION_EXTRA, kKnight);
  // A Fusion Monster that does not list the material. With it ruled out, the knight is the one
  // result left, and no prompt for the Fusion Monster has to be answered.
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .level = 7});
  board.Activate(spell).Offering({magician}).Choose(magician).Resolve();
  EXPECT_TRUE(knight.IsFusionSummoned() && knight.IsControler(me));
  EXPECT_TRUE(magician.IsLocation(LOCATION_GRAVE) && magician.IsReason(REASON_FUSION));
  EXPECT_EQ(knight.GetMaterial().size(), 1);
  Duel::SendtoHand(board.Place(me, LOCATION_GRAVE, kKnight), REASON_EFFECT);
  // A new material and a new knight are provided, so the second Spell could be used but for the
  // turn limit.
  board.Place(me, LOCATION_MZONE, CARD_DARK_MAGICIAN);
  board.Place(me, LOCATION_EXTRA, kKnight);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kOneMaterial)));
}

TEST(DarkMagician, TheSpellStopsWhenItsTargetIsGone) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kOneMaterial);
  Card magician = board.Place(me, LOCATION_MZONE, CARD_DARK_MAGICIAN);
  Card knight = board.Place(me, LOCATION_EXTRA, kKnight);
  // The target leaves the field between activation and resolution. It is now in the hand, and the
  // Spell must not use it from there or summon without it.
  board.Activate(spell).Meanwhile([&] { Duel::SendtoHand(magician, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(knight.IsLocation(LOCATION_EXTRA));
}

// ---- The Dark Tuner

TEST(DarkMagician, TheTunerNormalSummonsItself) {
  Board board;
  Card tuner = board.Place(me, LOCATION_HAND, kTuner);
  Card copy = board.Place(me, LOCATION_HAND, kTuner);
  Group tributes = board.Fill(me, LOCATION_MZONE, 2);
  // The third monster makes the choice of two Tributes a real one. It also leaves two monsters on
  // the field afterwards, itself and the tuner, so the copy is not refused for a lack of Tributes.
  board.Fill(me, LOCATION_MZONE, 1);
  // The first Choose names the monster to Normal Summon, as the copy in hand could be picked too.
  // The second names its Tributes.
  board.Activate(tuner).Choose(tuner).Choose(tributes).Resolve();
  EXPECT_TRUE(tuner.IsNormalSummoned());
  EXPECT_TRUE(board.WasShown(tuner, opponent));
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(DarkMagician, TheTunerTributesForASynchroOfTheDifference) {
  Board board;
  // The second effect requires that the tuner was Normal Summoned, so the placement records it
  // without playing the summon.
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner, {.summoned = SUMMON_TYPE_NORMAL});
  Card partner = board.Place(me, LOCATION_MZONE, {.level = 3});
  // Three monsters that must not be offered as the partner: another Tuner, one whose Level 8
  // leaves no difference to the tuner's, and a Link Monster, which has no Level.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER, .level = 3});
  board.Place(me, LOCATION_MZONE, {.level = 8});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 1});
  // The Synchro Monster's Level is the difference between the two tributed monsters: Level 8 less
  // the partner's 3 gives 5. The Level 4 and Level 6 monsters sit on either side to catch an
  // inexact match.
  Card five = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 5});
  Card four = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 4});
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 6});
  Card victim = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // Index 1 selects the effect used on the field; without an index, the tests activate the one
  // used from the hand. Yes accepts the optional destruction that follows the summon.
  board.Activate(tuner, 1)
      .Offering({partner})
      .Choose(partner)
      .Offering({five})
      .Choose(five)
      .Yes()
      .Choose(victim)
      .Resolve();
  EXPECT_TRUE(five.IsSynchroSummoned() && five.IsControler(me));
  // It counts as Synchro Summoned, yet the two monsters were tributed and not used as material, so
  // the material list is empty and their reason is REASON_RELEASE.
  EXPECT_EQ(five.GetMaterial().size(), 0);
  EXPECT_TRUE(tuner.IsReason(REASON_RELEASE) && partner.IsReason(REASON_RELEASE));
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(four.IsLocation(LOCATION_EXTRA));
}

TEST(DarkMagician, TheTunerTributesNothingOnceTurnedFacedown) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner, {.summoned = SUMMON_TYPE_NORMAL});
  Card partner = board.Place(me, LOCATION_MZONE, {.level = 3});
  Card five = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 5});
  // The tuner is still on the field at resolution, but face-down. The effect then has to stop as a
  // whole: the partner is not tributed alone and nothing is summoned.
  board.Activate(tuner, 1)
      .Meanwhile([&] { Duel::ChangePosition(tuner, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(partner.IsOnField() && tuner.IsOnField());
  EXPECT_TRUE(five.IsLocation(LOCATION_EXTRA));
}

TEST(DarkMagician, TheTunerNeedsANormalSummonAndNoMaterialThatMustBeUsed) {
  for (bool normal : {true, false}) {
    Board board;
    Card tuner = board.Place(me, LOCATION_MZONE, kTuner,
                             {.summoned = normal ? SUMMON_TYPE_NORMAL : SUMMON_TYPE_SPECIAL});
    board.Place(me, LOCATION_MZONE, {.level = 3});
    board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 5});
    EXPECT_EQ(board.CanActivate(tuner, 1), normal);
    // This summon uses no material, so a rule that some card must be used as Synchro Material
    // cannot be met and the effect is refused. The pass with a Normal Summon shows this, as the
    // activation was legal just before.
    board.Affect(me, EFFECT_MUST_BE_MATERIAL, REASON_SYNCHRO);
    EXPECT_FALSE(board.CanActivate(tuner, 1));
  }
}

// ---- The Dark Lucius line

TEST(DarkMagician, TheLuciusNegatesWhatItDestroysAndLevelsUpInItsNextStandbyPhase) {
  for (bool from_the_line : {true, false}) {
    Board board;
    Card lucius = board.Place(me, LOCATION_MZONE, kLucius);
    // This flag marks the monster as summoned by its earlier stage. Without it the battle goes the
    // same way, but nothing is negated and no level up follows.
    if (from_the_line) lucius.RegisterFlagEffect(kPreviousLucius, RESET_EVENT | RESETS_STANDARD);
    Card next = board.Place(me, LOCATION_DECK, kNextLucius);
    board.Fill(me, LOCATION_DECK, 2, {.type = TYPE_SPELL});  // drawn before it
    Card victim = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 500});
    board.Attack(lucius, victim).Resolve();
    EXPECT_EQ(victim.IsDisabled(), from_the_line);
    // This enters the opponent's turn. Their Standby Phase must not trigger the level up, which
    // waits for its own player's.
    board.EndTurn().Resolve();
    EXPECT_TRUE(lucius.IsOnField());
    Play play = board.EndTurn();
    // Trigger hands back the Play for chaining. The result is dropped because the offer is
    // expected in just one pass and play is resolved below either way.
    if (from_the_line) (void)play.Trigger(lucius);
    play.Resolve();
    EXPECT_EQ(next.IsOnField() && next.IsControler(me), from_the_line);
    EXPECT_EQ(lucius.IsLocation(LOCATION_GRAVE), from_the_line);
    // The new monster carries the flag of the stage it came from, so the line can go on from
    // there.
    EXPECT_EQ(next.GetFlagEffect(kLucius) > 0, from_the_line);
  }
}

// What the Lucius's player does in each of their Standby Phases after its battle.
enum class AtStandby { kDeclines, kTakes, kIsLocked, kSkips, kSkipsTheTurn, kIsNotOffered };

// Destroys an Effect monster by battle, in its player's turn or, attacked, in the opponent's, and
// plays their next Standby Phases as given, each with the opponent's turn after it.
void PlayLuciusStandbyPhases(bool in_their_turn, std::initializer_list<AtStandby> phases) {
  Board board({.turn_player = in_their_turn ? opponent : me});
  Card lucius = board.Place(me, LOCATION_MZONE, kLucius);
  lucius.RegisterFlagEffect(kPreviousLucius, RESET_EVENT | RESETS_STANDARD);
  Card next = board.Place(me, LOCATION_DECK, kNextLucius);
  // Cards for my draws over the turns to come, so that the next stage stays in the Deck.
  board.Fill(me, LOCATION_DECK, 4, {.type = TYPE_SPELL});
  // With 500 attack it loses the battle whether it attacks or is attacked.
  Card victim = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 500});
  if (in_their_turn) {
    board.Attack(victim, lucius).Resolve();
  } else {
    board.Attack(lucius, victim).Resolve();
    // Both branches now stand in the opponent's turn, which is where each pass of the loop below
    // starts and must end.
    board.EndTurn().Resolve();
  }
  // A failure here leaves this helper alone, and the calling test goes on with its next line.
  ASSERT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  bool taken = false;
  for (AtStandby what : phases) {
    SCOPED_TRACE(static_cast<int>(what));
    // When there is no lock this is an empty Effect, which tests false below. A real one is
    // removed right after the turn it was meant for, so that later phases are not locked as well.
    Effect lock =
        what == AtStandby::kIsLocked ? board.Affect(me, EFFECT_CANNOT_ACTIVATE, true) : Effect();
    // Skips have to be in place before EndTurn, because that call starts the turn whose Standby
    // Phase or whole length is to be passed over.
    if (what == AtStandby::kSkips) Duel::SkipPhase(me, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
    if (what == AtStandby::kSkipsTheTurn) {
      board.Affect(me, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
    }
    Play standby = board.EndTurn();
    if (what == AtStandby::kDeclines) (void)standby.Decline(lucius);
    if (what == AtStandby::kTakes) (void)standby.Trigger(lucius);
    if (what != AtStandby::kDeclines && what != AtStandby::kTakes) {
      (void)standby.NeverOffering(lucius);
    }
    standby.Resolve();
    if (lock) lock.Reset();
    taken = taken || what == AtStandby::kTakes;
    // After a skipped turn, the single EndTurn above has already come round to the opponent again.
    // A second one would start my turn and put the next pass out of step.
    if (what != AtStandby::kSkipsTheTurn) {
      EXPECT_TRUE(Duel::IsTurnPlayer(me));
      board.EndTurn().Resolve();
    }
    EXPECT_TRUE(Duel::IsTurnPlayer(opponent));
  }
  // Levelling up replaces the monster, so exactly one of the two is on the field at the end,
  // depending on whether the offer was taken in some phase.
  EXPECT_EQ(next.IsOnField(), taken);
  EXPECT_EQ(lucius.IsOnField(), !taken);
}

// The mark lasts until its player's second End Phase that is played from the battle on: after a
// battle in their turn, the level up is offered in their next Standby Phase; after one in the
// opponent's turn, in the next two. A Standby Phase in which it is declined or cannot be activated
// counts; none comes after.
TEST(DarkMagician, TheLuciusIsOfferedTheLevelUpUntilItsPlayersSecondEndPhase) {
  using enum AtStandby;
  PlayLuciusStandbyPhases(false, {kDeclines, kIsNotOffered});
  PlayLuciusStandbyPhases(false, {kIsLocked, kIsNotOffered});
  // The opponent's turn has no End Phase of mine, so the first counted one ends the turn of the
  // first kDeclines and the second that of the next. By the third phase the mark is gone.
  PlayLuciusStandbyPhases(true, {kDeclines, kDeclines, kIsNotOffered});
  PlayLuciusStandbyPhases(true, {kIsLocked, kDeclines, kIsNotOffered});
  // Declining does not use up the mark: the offer made in the second phase can still be taken.
  PlayLuciusStandbyPhases(true, {kDeclines, kTakes});
}

// A Standby Phase of its player's that is skipped, or a turn of theirs skipped whole, hands its
// offer on to their next Standby Phase that is played.
TEST(DarkMagician, TheLuciusLevelsUpInTheNextStandbyPhaseThatIsPlayed) {
  using enum AtStandby;
  PlayLuciusStandbyPhases(false, {kSkips, kTakes});
  PlayLuciusStandbyPhases(false, {kSkipsTheTurn, kTakes});
  // My turn with the skipped Standby Phase is still played to its end, but it does not use up the
  // offer, which comes once in the next turn and then no more.
  PlayLuciusStandbyPhases(false, {kSkips, kDeclines, kIsNotOffered});
  PlayLuciusStandbyPhases(true, {kSkips, kDeclines, kTakes});
  // One offer is declined, the skipped turn counts for nothing, and the second offer comes a turn
  // later than it otherwise would. After that the mark has run out.
  PlayLuciusStandbyPhases(true, {kDeclines, kSkipsTheTurn, kDeclines, kIsNotOffered});
}

TEST(DarkMagician, TheLuciusCountsItsOwnZoneAsFreeAndMayDecline) {
  for (bool taken : {true, false}) {
    Board board;
    Card lucius = board.Place(me, LOCATION_MZONE, kLucius);
    // Four more monsters fill all five zones. The next stage has room because the one levelling up
    // leaves first, so its own zone must count as free when the offer is made.
    board.Fill(me, LOCATION_MZONE, 4);
    // The mark is put on by hand, which saves the battle. With a count of 2, the End Phase of this
    // turn is the first and the one after the level up is the second, so it still holds in
    // between.
    lucius.RegisterFlagEffect(kLucius, kLuciusMark, {.reset_count = 2});
    Card next = board.Place(me, LOCATION_DECK, kNextLucius);
    board.Fill(me, LOCATION_DECK, 2, {.type = TYPE_SPELL});  // drawn before it
    board.EndTurn().Resolve();
    Play play = board.EndTurn();
    (void)(taken ? play.Trigger(lucius) : play.Decline(lucius));
    play.Resolve();
    EXPECT_EQ(next.IsOnField(), taken);
  }
}

TEST(DarkMagician, TheLuciusDeclaresItsNextStageForNoPlayer) {
  Board board;
  Card lucius = board.Place(opponent, LOCATION_MZONE, kLucius);
  lucius.RegisterFlagEffect(kLucius, kLuciusMark, {.reset_count = 2});
  Card next = board.Place(opponent, LOCATION_DECK, kNextLucius);
  board.Fill(opponent, LOCATION_DECK, 2, {.type = TYPE_SPELL});  // drawn before it
  // The monster is the opponent's, so a single EndTurn reaches the Standby Phase of its own
  // player.
  board.EndTurn()
      .Trigger(lucius)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND | LOCATION_DECK);
      })
      .Resolve();
  EXPECT_TRUE(next.IsOnField() && next.IsControler(opponent));
}

// ---- The Deck stacker

TEST(DarkMagician, TheStackerPutsAMagicianCardOnTopOfTheDeck) {
  struct Case {
    int deck;
    bool from_deck;
  };
  for (auto [deck, from_deck] : {Case{1, false}, {2, true}}) {
    // One card less is dealt because the Magician placed below completes the Deck. In the first
    // case it is therefore the whole Deck, already on top, and must not be offered; in the second
    // it has one other card beside it.
    Board board({.deck = deck - 1});
    Card trap = board.Place(me, LOCATION_SZONE, kStacker);
    Card in_deck = board.Place(me, LOCATION_DECK, CARD_DARK_MAGICIAN);
    Card lister = board.Place(me, LOCATION_GRAVE, CARD_DARK_MAGICIAN);
    // Two cards that must not be offered: one is in the hand, the other is a copy of the Trap
    // itself.
    board.Place(me, LOCATION_HAND, CARD_DARK_MAGICIAN_GIRL);
    board.Place(me, LOCATION_GRAVE, kStacker);
    Card chosen = from_deck ? in_deck : lister;
    Play play = board.Activate(trap);
    (void)(from_deck ? play.Offering({in_deck, lister}) : play.Offering({lister}));
    play.Choose(chosen).Resolve();
    EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), chosen);
  }
}

TEST(DarkMagician, TheStackerDrawsForEachNameFromItsGraveyard) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kStacker);
  // Three names are counted: the Magician once, though it is on my field and in the opponent's
  // Graveyard, the Girl on the opponent's field, and the archetype monster placed in my Graveyard
  // further down.
  board.Place(me, LOCATION_MZONE, CARD_DARK_MAGICIAN);
  board.Place(opponent, LOCATION_GRAVE, CARD_DARK_MAGICIAN);
  board.Place(opponent, LOCATION_MZONE, CARD_DARK_MAGICIAN_GIRL);
  for (Passcode hidden : {990001, 990002}) {  // face-down, so not counted
    board.Place(me, LOCATION_MZONE, {.code = hidden, .setcodes = {SET_PALLADIUM}},
                {.position = POS_FACEDOWN_DEFENSE});
  }
  board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_PALLADIUM}});
  Card second = board.Place(me, LOCATION_GRAVE, kStacker);
  // Taken just before the activation, so the later check measures the gain and not the hand's
  // size.
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(trap)
      .Inspect([] {
        // The number of draws is already declared when the effect is activated, so it is read
        // there. The assertion keeps an absent declaration from being dereferenced.
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_DRAW);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->player, me);
        EXPECT_EQ(info->param, 3);
      })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 3);
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  // The same names are still there to be counted, so the second copy is refused for the turn
  // limit.
  EXPECT_FALSE(board.CanActivate(second));
}

}  // namespace

// What is summoned at resolution is declared for no player, whoever uses the card: here its user
// is the opponent.
TEST(DarkMagician, WhatIsSummonedAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the knight's successor");
    // Each case has its own block, so its Board is gone before the next one is built.
    Board board;
    Card knight = board.Place(opponent, LOCATION_MZONE, kKnight);
    Card successor = board.Place(opponent, LOCATION_DECK, kSuccessor);
    Card wall = board.Place(me, LOCATION_MZONE, {.attack = 3000});
    // My wall attacks, so this case runs in my turn. The others activate a card of the opponent's
    // and therefore give them the turn.
    board.Attack(wall, knight)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_HAND | LOCATION_DECK);
        })
        .Resolve();
    EXPECT_TRUE(successor.IsOnField());
  }
  {
    SCOPED_TRACE("the tuner's Normal Summon");
    Board board({.turn_player = opponent});
    Card tuner = board.Place(opponent, LOCATION_HAND, kTuner);
    Group tributes = board.Fill(opponent, LOCATION_MZONE, 2);
    board.Activate(tuner)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_SUMMON, 1, PLAYER_0, LOCATION_HAND | LOCATION_MZONE);
        })
        .Choose(tuner)
        .Choose(tributes)
        .Resolve();
  }
  {
    SCOPED_TRACE("the tuner's Synchro of the difference");
    Board board({.turn_player = opponent});
    Card tuner = board.Place(opponent, LOCATION_MZONE, kTuner, {.summoned = SUMMON_TYPE_NORMAL});
    Card partner = board.Place(opponent, LOCATION_MZONE, {.level = 3});
    Card five = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 5});
    // The declaration is inspected at activation, before the partner and the Synchro Monster are
    // chosen, so it can name the Extra Deck but no particular card.
    board.Activate(tuner, 1)
        .Inspect(
            [] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
        .Choose(partner)
        .Choose(five)
        .Resolve();
  }
  {
    SCOPED_TRACE("the spell's Fusion monster");
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_SZONE, kOneMaterial);
    Card magician = board.Place(opponent, LOCATION_MZONE, CARD_DARK_MAGICIAN);
    board.Place(opponent, LOCATION_EXTRA, kKnight);
    // One possible material and one possible Fusion Monster leave nothing to choose, so no answers
    // are queued.
    board.Activate(spell)
        .Inspect(
            [] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
        .Resolve();
    EXPECT_TRUE(magician.IsLocation(LOCATION_GRAVE));
  }
}
