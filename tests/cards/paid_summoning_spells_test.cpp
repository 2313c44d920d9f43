/*
 * Plays spells and traps that Tribute, send or banish cards to summon a monster on a scripted duel
 * board, and checks what may pay, what arrives and what happens when the plan is disturbed. Each
 * test places cards on a new Board, asks CanActivate or starts an Activate script, and asserts on
 * card locations after Resolve. The script calls follow the order in which the players decide, so
 * reordering them changes the test. Loops build their Board inside the body, because a resolved
 * activation leaves moved cards and used limits behind.
 */
#include "board.h"

namespace {

constexpr Passcode kLevelSeven = 2903036, kReptile = 22431243, kNamedPair = 25090294;
constexpr Passcode kDivine = 22082432, kSpellcaster = 28553439, kLevelOne = 2295440;
constexpr Passcode kNamedTrio = 25573054, kDragon = 20638610, kWhiteDragons = 29432790;
constexpr Passcode kStranded = 24649931;

TEST(PaidSummoningSpells, WithNoZoneFreeOnlyAMainZoneMonsterPays) {
  // Both spells go through the same steps; the payer and the place the summoned monster comes from
  // are what differ.
  for (Passcode spell : {kLevelSeven, kNamedPair}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, spell);
    // A default monster can pay for the Level 7 spell, while the other one needs a payer with code
    // 62107981.
    Plain paid = spell == kNamedPair ? Plain{.code = 62107981} : Plain{};
    auto candidate = [&] {
      return spell == kNamedPair ? board.Place(me, LOCATION_DECK, 51085303)
                                 : board.Place(me, LOCATION_HAND, {.level = 7});
    };
    // Two candidates are placed so that the summoned monster is a real choice, scripted by the
    // second Choose below.
    candidate();
    Card summoned = candidate();
    // This monster matches the payers in every property but its zone. Tributing it would free no
    // Main Monster Zone, and all five are filled next, so it must be missing from the offer.
    board.Place(me, LOCATION_EMZONE, paid);
    Group mains = board.Fill(me, LOCATION_MZONE, 5, paid);
    board.Activate(card)
        .Offering({mains[0], mains[1], mains[2], mains[3], mains[4]})
        .Choose(mains[2])
        .Choose(summoned)
        .Resolve();
    EXPECT_TRUE(summoned.IsOnField()) << spell;
    EXPECT_TRUE(mains[2].IsLocation(LOCATION_GRAVE));
  }
}

// The rows change one property at a time: Level 7 passes, Level 8 fails on the Level, and Level 7
// with TYPE_SPSUMMON fails because such a monster cannot be Normal Summoned.
TEST(PaidSummoningSpells, TheLevelSevenMonsterMustBeOneThatCanBeNormalSummoned) {
  struct Row {
    Plain monster;
    bool offered;
  };
  for (auto [monster, offered] : {Row{{.level = 7}, true}, Row{{.level = 8}, false},
                                  Row{{.type = TYPE_EFFECT | TYPE_SPSUMMON, .level = 7}, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kLevelSeven);
    Card held = board.Place(me, LOCATION_HAND, monster);
    // A payer is present in every row, so a refusal can come only from the monster in the hand.
    board.Place(me, LOCATION_MZONE);
    ASSERT_EQ(board.CanActivate(spell), offered) << monster.level;
    if (!offered) continue;
    // With one payer and one candidate there is nothing to choose, so the script has no Choose.
    board.Activate(spell).Resolve();
    EXPECT_TRUE(held.IsOnField() && held.IsControler(me));
    // The summoned monster may not attack in the turn it arrives.
    EXPECT_FALSE(board.CanAttack(held));
  }
}

TEST(PaidSummoningSpells, OnlyAReptilePaysForTheDinosaur) {
  for (Race race : {RACE_REPTILE, RACE_DINOSAUR}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kReptile);
    Card dinosaur = board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR});
    // This Reptile does two jobs. It shows that a Reptile in the hand does not pay, since the
    // Dinosaur row is refused despite it, and that it is no summoning candidate, since the offer
    // below lists the Dinosaur alone.
    board.Place(me, LOCATION_HAND, {.race = RACE_REPTILE});
    // My own payer is face-down, which does not stop it from being Tributed.
    Card paid = board.Place(me, LOCATION_MZONE, {.race = race}, {.position = POS_FACEDOWN_DEFENSE});
    ASSERT_EQ(board.CanActivate(spell), race == RACE_REPTILE);
    if (race != RACE_REPTILE) {
      // The opponent's may pay only face-up, where a rule lets it be Tributed at all.
      Card theirs = board.Place(opponent, LOCATION_MZONE, {.race = RACE_REPTILE},
                                {.position = POS_FACEDOWN_DEFENSE});
      // This effect lets the opponent's monster be Tributed for something other than a Tribute
      // Summon. The position is then the one thing that differs between the next two checks.
      board.Affect(theirs, EFFECT_EXTRA_RELEASE_NONSUM);
      EXPECT_FALSE(board.CanActivate(spell));
      Duel::ChangePosition(theirs, POS_FACEUP_ATTACK);
      EXPECT_TRUE(board.CanActivate(spell));
      continue;
    }
    board.Activate(spell).Choose(paid).Offering({dinosaur}).Resolve();
    EXPECT_TRUE(dinosaur.IsOnField());
    EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE));
  }
}

TEST(PaidSummoningSpells, TheNamedMonsterIgnoresItsConditionsAndIsProperlySummoned) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kNamedPair);
  Card summoned = board.Place(me, LOCATION_DECK, 51085303);
  // The restriction would stop an ordinary effect from summoning the monster; the spell has to get
  // past it.
  summoned.AddCannotBeSpecialSummoned();
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(spell));
  // The opponent's may pay only face-up, where a rule lets it be Tributed at all.
  Card theirs = board.Place(opponent, LOCATION_MZONE, 62107981, {.position = POS_FACEDOWN_DEFENSE});
  board.Affect(theirs, EFFECT_EXTRA_RELEASE_NONSUM);
  EXPECT_FALSE(board.CanActivate(spell));
  Duel::ChangePosition(theirs, POS_FACEUP_ATTACK);
  EXPECT_TRUE(board.CanActivate(spell));
  // The opponent's payer is taken away by rule, so that my own monster is the sole payer left and
  // the activation needs no Choose.
  Duel::SendtoGrave(theirs, REASON_RULE);
  Card paid = board.Place(me, LOCATION_MZONE, 62107981);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE));
  ASSERT_TRUE(summoned.IsOnField());
  // This status marks a monster as properly summoned. Being put on the field by an effect does not
  // set it, so the location check above would not notice its loss.
  EXPECT_TRUE(summoned.IsStatus(STATUS_PROC_COMPLETE));
}

// It goes back to the hand in the End Phase of the next turn, or of the turn after it when the
// next one is skipped whole.
TEST(PaidSummoningSpells, TheDivineMonsterComesBackAtFourThousandAndReturnsNextTurn) {
  for (bool skipped : {false, true}) {
    Board board;
    Card first = board.Place(me, LOCATION_SZONE, kDivine);
    Card second = board.Place(me, LOCATION_SZONE, kDivine);
    Card divine = board.Place(me, LOCATION_REMOVED, CARD_RA);
    divine.AddCannotBeSpecialSummoned();
    // The second banished copy and the second monster below leave the other trap a target and a
    // payer after the first has resolved, so its later refusal is not for want of either.
    board.Place(me, LOCATION_REMOVED, CARD_RA);
    Card paid = board.Place(me, LOCATION_MZONE);
    board.Place(me, LOCATION_MZONE);
    if (skipped) {
      // The opponent's next turn is skipped, so the turn after this one is mine again.
      board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
    }
    board.Activate(first).Choose(paid).Choose(divine).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 4000);
    ASSERT_TRUE(divine.IsOnField());
    EXPECT_EQ(divine.GetAttack(), 4000);
    EXPECT_EQ(divine.GetDefense(), 4000);
    EXPECT_FALSE(board.CanAttack(divine));
    // The second trap is asked about in a later phase of the same turn, with the first one already
    // resolved.
    board.ToMainPhase2().Resolve();
    EXPECT_FALSE(board.CanActivate(second));
    board.EndTurn().Resolve();
    // Without the skip the first EndTurn leads to the opponent's turn, so this is false; with it
    // the turn comes back to me and this is true. In both cases the monster must still be on the
    // field here and in the hand after one more EndTurn.
    EXPECT_EQ(Duel::IsTurnPlayer(me), skipped);
    EXPECT_TRUE(divine.IsOnField()) << skipped;
    board.EndTurn().Resolve();
    EXPECT_TRUE(divine.IsLocation(LOCATION_HAND)) << skipped;
  }
}

TEST(PaidSummoningSpells, LeavingTheFieldTheTrapClearsEveryMonsterButTheDivineOne) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDivine, {.position = POS_FACEUP});
  Card divine = board.Place(me, LOCATION_MZONE, CARD_RA);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The trap's own effect is mandatory, so it is scripted with Forced and not as an offer. It
  // destroys monsters on both sides, its controller's included.
  board.Destroy(opponent, trap).Forced(trap).Resolve();
  EXPECT_TRUE(divine.IsOnField());
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

TEST(PaidSummoningSpells, TheSpellcasterTributesItsTargetAndMayDestroyAnother) {
  for (bool destroy : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSpellcaster);
    Card held = board.Place(me, LOCATION_HAND, {.race = RACE_SPELLCASTER});
    Card paid = board.Place(me, LOCATION_MZONE);
    // A Spellcaster in the hand and a monster to Tribute are not enough. The activation below
    // works once a Spellcaster stands on my field as well.
    EXPECT_FALSE(board.CanActivate(spell));
    board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    // The Tribute need not be the Spellcaster itself. The script is kept in a variable because its
    // next answer depends on the row.
    Play play = board.Activate(spell).Choose(paid);
    if (destroy) {
      play.Yes().Choose(theirs).Resolve();
    } else {
      play.No().Resolve();
    }
    EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(held.IsOnField());
    // Declining the destruction still lets the Tribute and the summon go through; the opponent's
    // monster is all that differs.
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), destroy);
  }
}

TEST(PaidSummoningSpells, ATargetThatChangedControlIsNotTributed) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpellcaster);
  Card held = board.Place(me, LOCATION_HAND, {.race = RACE_SPELLCASTER});
  board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
  Card paid = board.Place(me, LOCATION_MZONE);
  // Meanwhile acts between the activation and its resolution. The target is then no longer mine to
  // Tribute, and without the Tribute the monster in the hand is not summoned.
  board.Activate(spell).Choose(paid).Meanwhile([&] { Duel::GetControl(paid, opponent); }).Resolve();
  EXPECT_TRUE(paid.IsOnField());
  EXPECT_TRUE(held.IsLocation(LOCATION_HAND));
}

TEST(PaidSummoningSpells, TheLevelOneMonsterCannotAlsoBeTheOneSent) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kLevelOne);
  Card one = board.Place(me, LOCATION_HAND, {.level = 1});
  // The lone Level 1 monster would have to be both the card sent and the card summoned, so the
  // spell is refused.
  EXPECT_FALSE(board.CanActivate(spell));
  Card sent = board.Place(me, LOCATION_HAND, {.level = 3});
  // No choice is scripted: sending the Level 1 monster would leave nothing to summon, so the Level
  // 3 one has to go.
  board.Activate(spell).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(one.IsOnField());
}

TEST(PaidSummoningSpells, TheLevelOneMonsterMayComeFromTheDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kLevelOne);
  Card one = board.Place(me, LOCATION_DECK, {.level = 1});
  // This Level 1 monster may be sent, since the one in the Deck is still there to be summoned.
  Card sent = board.Place(me, LOCATION_HAND, {.level = 1});
  board.Activate(spell).Choose(sent).Choose(one).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(one.IsOnField());
}

TEST(PaidSummoningSpells, TheNamedTrioNeedsTheFirstOnTheFieldAndTwoHandCards) {
  for (Location first : {LOCATION_MZONE, LOCATION_HAND}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kNamedTrio);
    board.Fill(opponent, LOCATION_MZONE, 5);  // the zone that counts is mine
    Card summoned = board.Place(me, LOCATION_DECK, 98585345);
    summoned.AddCannotBeSpecialSummoned();
    // In the second row the named card is in the hand, which then holds three cards. The refusal
    // there is about where the named card is and not about too few cards.
    Card named = board.Place(me, first, 57116033);
    // Spells serve here, so the two hand cards need not be monsters.
    Group hand = board.Fill(me, LOCATION_HAND, 2, {.type = TYPE_SPELL});
    ASSERT_EQ(board.CanActivate(trap), first == LOCATION_MZONE);
    if (first != LOCATION_MZONE) continue;
    // Four fillers and the named monster occupy all five zones, yet the trap stays usable.
    board.Fill(me, LOCATION_MZONE, 4);  // the named monster frees the zone
    ASSERT_TRUE(board.CanActivate(trap));
    // The whole payment is picked as one group of three, the named monster together with both hand
    // cards.
    board.Activate(trap).Choose({named, hand[0], hand[1]}).Resolve();
    EXPECT_TRUE(named.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
    ASSERT_TRUE(summoned.IsOnField());
    EXPECT_TRUE(summoned.IsStatus(STATUS_PROC_COMPLETE));
  }
}

TEST(PaidSummoningSpells, TheBanishedDragonBringsAnotherFromTheGraveyard) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDragon);
  Card target = board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON});
  board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON});
  Card revived = board.Place(me, LOCATION_GRAVE, {.race = RACE_DRAGON});
  // A Graveyard monster of another race is no candidate for the summon.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR});
  board.Activate(trap).Choose(target).Choose(revived).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(revived.IsOnField());
}

TEST(PaidSummoningSpells, TheBanishedDragonMustStayFaceupAndFreeAZone) {
  for (bool full : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kDragon);
    // In the Extra Monster Zone the Dragon can be the target, but banishing it frees no Main
    // Monster Zone. That makes the trap usable with an empty field and unusable with five fillers.
    Card extra = board.Place(me, LOCATION_EMZONE, {.race = RACE_DRAGON});
    board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
    Group fillers = board.Fill(me, LOCATION_MZONE, full ? 5 : 0);
    ASSERT_EQ(board.CanActivate(trap), !full);
    if (full) {
      // A Dragon in a Main Monster Zone frees its zone as it goes.
      Duel::SendtoGrave(fillers[0], REASON_RULE);
      board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON});
      EXPECT_TRUE(board.CanActivate(trap));
      continue;
    }
    board.Activate(trap)
        .Meanwhile([&] { Duel::ChangePosition(extra, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    EXPECT_TRUE(extra.IsOnField());
    // The one monster counted is the target itself, as the count takes in the Extra Monster Zone.
    // A summon from the hand would make it two.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
  }
}

TEST(PaidSummoningSpells, EverythingIsBanishedFaceDownForUpToThreeWhiteDragons) {
  struct Row {
    bool spirit;
    int summoned;
  };
  // Three dragons arrive normally. With the CARD_BLUEEYES_SPIRIT effect on me, which forbids
  // summoning several monsters at once, the number drops to one.
  for (auto [spirit, summoned] : {Row{false, 3}, Row{true, 1}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kWhiteDragons);
    Group dragons = board.Fill(me, LOCATION_DECK, 4, {.code = CARD_BLUEEYES_W_DRAGON});
    Card held = board.Place(me, LOCATION_HAND);
    Card fallen = board.Place(me, LOCATION_GRAVE);
    Card standing = board.Place(me, LOCATION_MZONE);
    if (spirit) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    board.Activate(trap).ChooseAny(summoned).Resolve();
    // The trap is in this list too: it is banished face-down along with the hand, the Graveyard
    // and the field.
    for (Card c : {trap, held, fallen, standing}) {
      EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED) && c.IsFacedown());
    }
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), summoned) << spirit;
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, held));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, dragons[3]));
  }
}

TEST(PaidSummoningSpells, TheWhiteDragonTrapGoneBanishesNothing) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kWhiteDragons);
  Card dragon = board.Place(me, LOCATION_DECK, {.code = CARD_BLUEEYES_W_DRAGON});
  Card held = board.Place(me, LOCATION_HAND);
  // The trap is destroyed before it resolves. It then banishes nothing and summons nothing, so the
  // hand and the Deck stay as they were.
  board.Activate(trap).Meanwhile([&] { Duel::Destroy(trap, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_HAND) && trap.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(dragon.IsLocation(LOCATION_DECK));
}

TEST(PaidSummoningSpells, AnotherSummonThisTurnKeepsTheWhiteDragonsAway) {
  for (bool white : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kWhiteDragons);
    board.Place(me, LOCATION_DECK, {.code = CARD_BLUEEYES_W_DRAGON});
    // Level 4 lets the dragon be Normal Summoned without Tributes. Summoning it keeps the trap
    // usable, while a default monster rules it out for the turn.
    Card summoned = board.Place(
        me, LOCATION_HAND, white ? Plain{.code = CARD_BLUEEYES_W_DRAGON, .level = 4} : Plain{});
    board.Summon(summoned).Resolve();
    EXPECT_EQ(board.CanActivate(trap), white);
  }
}

TEST(PaidSummoningSpells, AStrandedMonsterCardGoesBackToItsOwner) {
  for (int option : {1, 2}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kStranded);
    // The card lies in my zone but belongs to the opponent, so either option must hand it to them
    // and not to me.
    Card stranded =
        board.Place(me, LOCATION_SZONE, {}, {.position = POS_FACEUP, .owner = opponent});
    board.Affect(opponent, EFFECT_CANNOT_SPECIAL_SUMMON);  // I summon it
    board.Activate(trap).Choose(stranded).Option(aux::Stringid(kStranded, option)).Resolve();
    if (option == 1) {
      EXPECT_TRUE(stranded.IsLocation(LOCATION_MZONE) && stranded.IsControler(opponent));
    } else {
      EXPECT_TRUE(stranded.IsLocation(LOCATION_HAND) && stranded.IsControler(opponent));
      EXPECT_TRUE(board.WasShown(stranded, opponent));
    }
  }
}

TEST(PaidSummoningSpells, OnlyOneStrandedMonsterIsSavedInATurn) {
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, kStranded);
  Card second = board.Place(me, LOCATION_SZONE, kStranded);
  Group stranded = board.Fill(me, LOCATION_SZONE, 2, {}, {.position = POS_FACEUP});
  // One stranded card is still there for the second trap, which leaves the limit per turn as the
  // reason for its refusal.
  board.Activate(first).Choose(stranded[0]).Option(aux::Stringid(kStranded, 2)).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(PaidSummoningSpells, AStrandedMonsterDestroyedMayTakeALesserOneAlong) {
  struct Row {
    Plain stranded;
    bool followed;
  };
  // The opponent's monster has Level 4. It may follow a Level 4 card, equality being enough, but
  // not a Level 3 one. A Link Monster has no Level, so the 4 in the last row gives nothing to
  // compare with.
  for (auto [stranded, followed] : {Row{{.level = 4}, true}, Row{{.level = 3}, false},
                                    Row{{.type = TYPE_EFFECT | TYPE_LINK, .level = 4}, false}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kStranded);
    Card card = board.Place(opponent, LOCATION_SZONE, stranded, {.position = POS_FACEUP});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.level = 4});
    Play play = board.Activate(trap).Choose(card).Option(aux::Stringid(kStranded, 3));
    if (followed) {
      play.Yes().Resolve();
    } else {
      // No answer is scripted here, because the second destruction is not offered in these rows.
      play.Resolve();
    }
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), followed) << stranded.level;
  }
}

}  // namespace
