/*
 * Plays short duels on a Board to check cards that bring out monsters from the hand and, for some,
 * from the Deck, the Graveyard or the field. A test places cards, asks CanActivate about the
 * conditions, then scripts a play: Activate starts it, Choose, Yes and the like give the answers
 * in the order of the questions, Meanwhile slips something in before the resolution, and Resolve
 * runs it. The Card handles then tell where the cards ended up. Every duel, also within a loop,
 * gets its own Board.
 */
#include "board.h"

namespace {

constexpr Passcode kAnyWay = 10086952, kShared = 15735108, kMidBattle = 29508346;
constexpr Passcode kLargeNormal = 10667321, kSmallPlant = 18752938, kMatching = 17509503;
constexpr Passcode kFacing = 15967552, kGamble = 21888494, kHalved = 28890974;
constexpr Passcode kDesperate = 23587624;
// Level 5 is the lowest level at which a Normal Summon takes a tribute, and it takes one, so this
// monster tells a paid summon from an unpaid one.
constexpr Plain kFive = {.type = TYPE_EFFECT, .level = 5};

TEST(HandSummoningSpells, ALargeMonsterNeedsNoTributeOnlyWhileTheOpponentHasAMonster) {
  for (bool theirs : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kAnyWay);
    Card five = board.Place(me, LOCATION_HAND, kFive);
    if (theirs) board.Place(opponent, LOCATION_MZONE);
    ASSERT_EQ(board.CanActivate(trap), theirs);
    if (!theirs) continue;
    board.Activate(trap).Resolve();
    EXPECT_TRUE(five.IsOnField());
    EXPECT_TRUE(five.IsFaceup());
    EXPECT_TRUE(board.CanSummon(board.Place(me, LOCATION_HAND)));  // the turn's own is left
  }
}

TEST(HandSummoningSpells, WithoutTheOpponentsMonsterTheLargeOneNeedsItsTribute) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kAnyWay);
  Card five = board.Place(me, LOCATION_HAND, kFive);
  Card tribute = board.Place(me, LOCATION_MZONE);
  board.Activate(trap).Choose(five).Resolve();
  EXPECT_TRUE(five.IsOnField());
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
}

TEST(HandSummoningSpells, TheBanishedCopySearchesAndTributeSummonsOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kAnyWay);
  Card second = board.Place(me, LOCATION_GRAVE, kAnyWay);
  Card five = board.Place(me, LOCATION_DECK, kFive);
  board.Place(me, LOCATION_DECK, {.level = 4});
  Card five_too = board.Place(me, LOCATION_DECK, kFive);
  Card tribute = board.Place(me, LOCATION_MZONE);
  board.Activate(first, 1).Offering({five, five_too}).Choose(five).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(board.WasShown(five, opponent));
  EXPECT_TRUE(five.IsOnField());
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
  // A fresh tribute, and five_too still in the Deck, give the second copy all it needs, so the
  // refusal can only come from the limit per turn.
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(second, 1));
}

TEST(HandSummoningSpells, TheGraveyardEffectWaitsATurnAndNeedsTributes) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kAnyWay);
  board.Place(me, LOCATION_GRAVE, kFive);
  Card tribute = board.Place(me, LOCATION_MZONE);
  // The effect is refused in the turn the trap reached the Graveyard, although monster and tribute
  // are ready. Ending two turns brings my turn round again, and then losing the tribute is enough
  // to refuse it.
  board.Destroy(opponent, trap).Resolve();
  EXPECT_FALSE(board.CanActivate(trap, 1));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(trap, 1));
  board.Destroy(opponent, tribute).Resolve();
  EXPECT_FALSE(board.CanActivate(trap, 1));
}

// Both effects declare their Normal Summon for the player: the first from the hand or the Monster
// Zone, the second, after its search from the Deck or Graveyard, from the hand.
TEST(HandSummoningSpells, TheNormalSummonsAreDeclaredForThePlayerAndTheirPlaces) {
  // The opponent plays both cards here, so a declaration made for the wrong player would be
  // caught.
  Board board({.turn_player = opponent});
  Card trap = board.Place(opponent, LOCATION_SZONE, kAnyWay);
  Card copy = board.Place(opponent, LOCATION_GRAVE, kAnyWay);
  board.Place(opponent, LOCATION_HAND);
  board.Place(opponent, LOCATION_DECK, kFive);
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(trap)
      .Inspect([] {
        // Read at chain link 1, after the activation and before the resolution. The joined places
        // mean either one: a monster already on the field may be summoned too.
        ExpectDeclaredFrom(1, CATEGORY_SUMMON, 1, opponent, LOCATION_HAND | LOCATION_MZONE);
      })
      .ChooseAny()
      .Resolve();
  board.Activate(copy, 1)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, opponent, LOCATION_DECK | LOCATION_GRAVE);
        ExpectDeclaredFrom(1, CATEGORY_SUMMON, 1, opponent, LOCATION_HAND);
      })
      .ChooseAny()
      .ChooseAny()
      .Resolve();
}

TEST(HandSummoningSpells, TheOpponentsMonsterPaysAndTheSummonedOneCannotBeTributed) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kShared);
  Card five = board.Place(me, LOCATION_HAND, kFive);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  Card mine = board.Place(me, LOCATION_MZONE);
  Card their_five = board.Place(opponent, LOCATION_HAND, kFive);
  // Two summons in one resolution: mine, paid with the opponent's face-down monster, then the
  // opponent's, which they accept with Yes. By hands the next answers to the opponent.
  board.Activate(spell).Choose(theirs).By(opponent).Yes().Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(five.IsOnField());
  // The opponent repeats it, and only my other monster can pay.
  EXPECT_TRUE(their_five.IsOnField());
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(five.IsOnField());
  // One failing check is enough to rule the monster out as a tribute. That ban left my other
  // monster as the only payment above, and it ends with the turn.
  EXPECT_FALSE(Duel::IsPlayerCanRelease(me, five) && five.IsReleasable());
  board.EndTurn().Resolve();
  EXPECT_TRUE(five.IsReleasable());
}

// The level 5 monster is in my hand from the start, so the first refusal comes from the empty
// fields. One monster of the opponent's is tribute enough.
TEST(HandSummoningSpells, TheSharedSummonIsOfferedOnlyWithATribute) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kShared);
  board.Place(me, LOCATION_HAND, kFive);
  EXPECT_FALSE(board.CanActivate(spell));
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_TRUE(board.CanActivate(spell));
}

// The spell is destroyed, not activated, and that alone sets off the opponent's summon. My monster
// is the one there to pay for it.
TEST(HandSummoningSpells, ASetCopyDestroyedLetsTheOpponentSummon) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kShared);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card their_five = board.Place(opponent, LOCATION_HAND, kFive);
  board.Destroy(opponent, spell).Yes().Resolve();
  EXPECT_TRUE(their_five.IsOnField());
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
}

TEST(HandSummoningSpells, TheBattlePhaseSummonIsOnlyForTheBattlePhase) {
  Board board;
  // The monster is in hand before the first check, so the refusal is due to the phase and not to a
  // lack of something to summon.
  Card spell = board.Place(me, LOCATION_SZONE, kMidBattle);
  Card monster = board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(spell));
  board.ToBattlePhase().Resolve();
  board.Activate(spell).Resolve();
  EXPECT_TRUE(monster.IsFaceup() && monster.IsControler(me) && monster.IsOnField());
}

// My hand is empty, so the Normal Summon can only go to the Gemini monster. Summoned again while
// face-up on the field, it gains its effects, which IsGeminiStatus reports.
TEST(HandSummoningSpells, AGeminiMonsterOnTheFieldIsSummonedAgain) {
  for (Passcode code : {kAnyWay, kMidBattle}) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, code);
    Card gemini = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_GEMINI});
    if (code == kMidBattle) board.ToBattlePhase().Resolve();
    board.Activate(card).Resolve();
    EXPECT_TRUE(gemini.IsGeminiStatus()) << code;
  }
}

TEST(HandSummoningSpells, OnlyOneOfEachNameIsActivatedInATurn) {
  for (Passcode code : {kShared, kMidBattle, kMatching, kFacing}) {
    Board board;
    Location where = code == kShared ? LOCATION_HAND : LOCATION_SZONE;
    Card first = board.Place(me, where, code), second = board.Place(me, where, code);
    // Two monsters, so that one can be left for the second copy; level 5 for kShared, which
    // summons with a tribute. The opponent's two likewise leave one to tribute or to count, so the
    // final refusal is due to the name.
    board.Fill(me, LOCATION_HAND, 2, code == kShared ? kFive : Plain{.level = 2});
    board.Fill(opponent, LOCATION_MZONE, 2);
    if (code == kMidBattle) board.ToBattlePhase().Resolve();
    // Kept in a variable because the questions differ: kFacing asks for a zone before the monster,
    // and kShared has one choice more. The answers are added in the order of asking.
    Play play = board.Activate(first);
    if (code == kFacing) (void)play.ChooseZones(Zones{1});
    if (code == kShared) (void)play.ChooseAny();
    play.ChooseAny().Resolve();
    EXPECT_FALSE(board.CanActivate(second)) << code;
  }
}

TEST(HandSummoningSpells, ThePlainSummonsFilterTheirMonsters) {
  struct Row {
    Passcode spell;
    Plain monster;
    bool offered;
  };
  // The refused rows differ from the accepted row of their card in one property: level 4 or an
  // Effect Monster for the first, level 3 or another race for the second. No tribute is on the
  // field, so the level 5 monster arrives without one.
  for (auto [spell, monster, offered] : {
           Row{kLargeNormal, {.level = 5}, true},
           Row{kLargeNormal, {.level = 4}, false},
           Row{kLargeNormal, {.type = TYPE_EFFECT, .level = 5}, false},
           Row{kSmallPlant, {.race = RACE_PLANT, .level = 2}, true},
           Row{kSmallPlant, {.race = RACE_PLANT, .level = 3}, false},
           Row{kSmallPlant, {.race = RACE_WARRIOR, .level = 2}, false},
       }) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, spell);
    Card held = board.Place(me, LOCATION_HAND, monster);
    ASSERT_EQ(board.CanActivate(card), offered) << spell << " " << monster.level;
    if (!offered) continue;
    board.Activate(card).Resolve();
    EXPECT_TRUE(held.IsOnField());
  }
}

TEST(HandSummoningSpells, AsManyAsTheOpponentHasMonstersAndOneUnderTheSpirit) {
  struct Row {
    int theirs;
    bool spirit;
    int summoned;
  };
  // One monster of theirs allows one summon, three allow three. The spirit's effect forbids
  // summoning more than one at a time, so three then allow one. The offer stays the same and
  // leaves out the level 5 monster.
  for (auto [theirs, spirit, summoned] :
       {Row{0, false, 0}, Row{1, false, 1}, Row{3, false, 3}, Row{3, true, 1}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kMatching);
    Group small = board.Fill(me, LOCATION_HAND, 3);
    board.Place(me, LOCATION_HAND, {.level = 5});
    board.Fill(opponent, LOCATION_MZONE, theirs);
    if (spirit) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    ASSERT_EQ(board.CanActivate(trap), theirs > 0);
    if (theirs == 0) continue;
    board.Activate(trap).Offering({small[0], small[1], small[2]}).ChooseAny(summoned).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), summoned) << theirs << spirit;
  }
}

TEST(HandSummoningSpells, WithTheOpponentsMonstersGoneNothingIsSummoned) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kMatching);
  Card small = board.Place(me, LOCATION_HAND);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The count is taken at resolution, not at activation. The opponent's one monster is gone by
  // then, so the cap is 0, no choice is scripted and nothing leaves the hand.
  board.Activate(trap).Meanwhile([&] { Duel::Destroy(theirs, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(small.IsLocation(LOCATION_HAND));
}

TEST(HandSummoningSpells, TheFacingZoneTakesTheOpponentsMonsterFaceDownShown) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kFacing);
  Card mine = board.Place(me, LOCATION_DECK, {.level = 2});
  board.Place(me, LOCATION_HAND, {.level = 3});
  Card theirs = board.Place(opponent, LOCATION_HAND, {.level = 1});
  board.Activate(trap)
      .ChooseZones(Zones{1} << 1)
      .InPosition(POS_FACEDOWN_DEFENSE)
      .By(opponent)
      .Yes()
      .InPosition(POS_FACEUP_ATTACK)
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE) && mine.GetSequence() == 1 && mine.IsFacedown());
  EXPECT_TRUE(board.WasShown(mine, opponent));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
  // Facing zones are mirrored: my sequence s faces 4 - s. Zones{1} << 1 picks my zone 1, so the
  // opponent's monster has to land in 4 - 1 = 3.
  EXPECT_EQ(theirs.GetSequence(), 3);
}

TEST(HandSummoningSpells, AZoneFacingAnOccupiedOneIsNotOffered) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kFacing);
  board.Place(me, LOCATION_HAND, {.level = 2});
  // The opponent's one free zone is 2, and my zone 2 facing it gets occupied. My free zones 0, 1,
  // 3 and 4 face 4, 3, 1 and 0, which are taken, so no pair of zones is left.
  for (int i = 0; i < 5; ++i) {
    if (i != 2) board.Place(opponent, LOCATION_MZONE, {}, {.sequence = i});
  }
  board.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
  EXPECT_FALSE(board.CanActivate(trap));
}

TEST(HandSummoningSpells, TheOpponentPicksWhichOfTheThreeShownCardsComesOut) {
  for (bool monster_picked : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kGamble);
    Card monster = board.Place(me, LOCATION_HAND);
    Group others = board.Fill(me, LOCATION_HAND, 2, {.type = TYPE_SPELL});
    board.Activate(spell).By(opponent).Choose(monster_picked ? monster : others[0]).Resolve();
    EXPECT_TRUE(board.WasShown(monster, opponent));
    EXPECT_EQ(std::ranges::count(board.Log(), "P1 shuffles the hand"), 1);
    EXPECT_EQ(monster.IsOnField() && monster.IsControler(me), monster_picked);
    EXPECT_EQ(monster.IsLocation(LOCATION_GRAVE), !monster_picked);
    // Both other Spells reach the Graveyard whichever card is picked, and the activated one joins
    // them: 2 + 1 = 3.
    EXPECT_EQ(Duel::GetMatchingGroupCount(Own(me, LOCATION_GRAVE).Where(&Card::IsSpell)), 3);
  }
}

// The card does not count itself, so one other Spell is too few. A Trap completes the pair as well
// as a Spell, and a full Monster Zone refuses the activation again.
TEST(HandSummoningSpells, TheGambleNeedsTwoSpellsBesidesItself) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kGamble);
  board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  EXPECT_FALSE(board.CanActivate(spell));
  board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
  EXPECT_TRUE(board.CanActivate(spell));
  board.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(HandSummoningSpells, TheFairyArrivesAtHalfItsAttackAndFallsInAnEndPhase) {
  for (bool shielded : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kHalved);
    board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
    // An odd ATK shows the rounding: 1901 / 2 = 950.5 becomes 951, where integer division would
    // give 950.
    Card fairy = board.Place(me, LOCATION_HAND, {.race = RACE_FAIRY, .attack = 1901});
    board.Activate(spell).Resolve();
    EXPECT_TRUE(fairy.IsControler(me));
    EXPECT_EQ(fairy.GetAttack(), 951);  // half, rounded up
    // Saved in this End Phase, it falls in the next one.
    if (shielded)
      step::Give(fairy, fairy, EFFECT_INDESTRUCTABLE_COUNT, 1, RESETS_STANDARD_PHASE_END);
    board.EndTurn().Resolve();
    // Unshielded, the fairy falls as the first turn ends; shielded, it outlives that turn and
    // falls at the end of the next, so both rows finish in the Graveyard.
    EXPECT_EQ(fairy.IsLocation(LOCATION_GRAVE), !shielded) << shielded;
    board.EndTurn().Resolve();
    EXPECT_TRUE(fairy.IsLocation(LOCATION_GRAVE));
  }
}

TEST(HandSummoningSpells, TheDesperateSummonNeedsAnEmptyFieldFacingAMonster) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDesperate);
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_SPSUMMON, .level = 10});
  EXPECT_FALSE(board.CanActivate(trap));
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_TRUE(board.CanActivate(trap));
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(trap));
}

TEST(HandSummoningSpells, TheDesperateSummonFiltersItsMonster) {
  struct Row {
    Plain monster;
    bool offered;
  };
  // Level 10 is accepted and 11 is not; at level 10 a monster without TYPE_SPSUMMON is refused.
  for (auto [monster, offered] : {Row{{.type = TYPE_EFFECT | TYPE_SPSUMMON, .level = 10}, true},
                                  Row{{.type = TYPE_EFFECT | TYPE_SPSUMMON, .level = 11}, false},
                                  Row{{.type = TYPE_EFFECT, .level = 10}, false}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kDesperate);
    board.Place(opponent, LOCATION_MZONE);
    Card held = board.Place(me, LOCATION_HAND, monster);
    // The monster may not be Special Summoned under its own conditions, yet the first row is still
    // offered: the trap disregards them.
    held.AddCannotBeSpecialSummoned();
    EXPECT_EQ(board.CanActivate(trap), offered) << monster.level;
  }
}

TEST(HandSummoningSpells, TheDesperateSummonLocksMeShieldsThemAndReturnsInTheirEndPhase) {
  for (bool my_turn : {true, false}) {
    Board board({.turn_player = my_turn ? me : opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kDesperate);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Card monster = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_SPSUMMON});
    board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_SPSUMMON});
    board.Activate(trap).Choose(monster).Resolve();
    ASSERT_TRUE(monster.IsOnField() && monster.IsControler(me));
    EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND)));
    // My own other cards cannot touch it.
    board.Destroy(me, monster).Resolve();
    EXPECT_TRUE(monster.IsOnField());
    board.Do(me, [&](const Call&) { Duel::Damage(opponent, 500, REASON_EFFECT); }).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_TRUE(Duel::IsPlayerAffectedByEffect(opponent, EFFECT_NO_EFFECT_DAMAGE));
    // The monster leaves in an End Phase of the opponent's. Activated in my turn, it is therefore
    // still there after this EndTurn and needs one more.
    board.EndTurn().Resolve();
    EXPECT_EQ(monster.IsOnField(), my_turn) << my_turn;
    if (my_turn) board.EndTurn().Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_DECK | LOCATION_HAND));  // drawn again, maybe
    EXPECT_TRUE(theirs.IsOnField());
  }
}

// The monster goes in the opponent's next End Phase that is played: after a next turn of theirs
// skipped whole, in that of their turn after it; summoned in their End Phase, in their next one.
TEST(HandSummoningSpells, TheDesperateMonsterWaitsForTheOpponentsNextPlayedEndPhase) {
  for (bool in_their_end_phase : {false, true}) {
    Board board({.turn_player = in_their_end_phase ? opponent : me});
    Card trap = board.Place(me, LOCATION_SZONE, kDesperate);
    board.Place(opponent, LOCATION_MZONE);
    Card monster = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_SPSUMMON});
    board.Fill(me, LOCATION_DECK, 5);
    if (in_their_end_phase) {
      board.EndTurn()
          .RespondWhen([] { return Duel::IsPhase(PHASE_END); }, trap)
          .Choose(monster)
          .Resolve();
    } else {
      // With the opponent's next turn skipped, a single EndTurn leads from my turn to my turn
      // again, without an End Phase of theirs between.
      board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
      board.Activate(trap).Choose(monster).Resolve();
      board.EndTurn().Resolve();
    }
    // Both rows have reached a turn of mine here. The monster has to last through it and into the
    // opponent's turn, whose End Phase then takes it away.
    for (Player turn_player : {me, opponent}) {
      EXPECT_TRUE(Duel::IsTurnPlayer(turn_player)) << in_their_end_phase;
      EXPECT_TRUE(monster.IsOnField() && monster.IsControler(me)) << in_their_end_phase;
      board.EndTurn().Resolve();
    }
    EXPECT_TRUE(monster.IsLocation(LOCATION_DECK | LOCATION_HAND))
        << in_their_end_phase;  // or drawn
  }
}

// The protection holds against my own cards; an effect of the opponent's destroys the monster, and
// it goes to the Graveyard, not the Deck.
TEST(HandSummoningSpells, TheDesperateMonsterIsStillOpenToTheOpponent) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDesperate);
  board.Place(opponent, LOCATION_MZONE);
  Card monster = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_SPSUMMON});
  board.Activate(trap).Resolve();
  board.Destroy(opponent, monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

TEST(HandSummoningSpells, WithoutRoomTheLocksStillFollow) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDesperate);
  board.Place(opponent, LOCATION_MZONE);
  Card monster = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_SPSUMMON});
  board.Activate(trap).Meanwhile([&] { board.Fill(me, LOCATION_MZONE, 5); }).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me));
}

}  // namespace
