/*
 * Plays short duels under the GOAT rules and checks removal Spells and Traps, and the Traps that
 * answer removal. A test places the cards, starts a play, scripts who answers with what, ends with
 * Resolve, and reads where the cards lie. By hands the following answers to a player, and
 * NeverOffering states that a card must not be offered in the play. Many tests run the same scene
 * for several rows, so that one changed detail explains the changed result. Where a second Board
 * follows, the handles are set anew and the first Board is left alone.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT};
constexpr Lying kSet = {.position = POS_FACEDOWN};
constexpr Lying kFaceDownDefense = {.position = POS_FACEDOWN_DEFENSE};
constexpr Passcode kTrapPicker = 504700025;
constexpr Passcode kFlipPicker = 504700116;
constexpr Passcode kWhiteBlast = 504700026;
constexpr Passcode kBlackBlast = 504700085;
constexpr Passcode kSummonAnswer = 504700052;
constexpr Passcode kGraveAnswer = 504700059;
constexpr Passcode kCutToFive = 504700100;
constexpr Passcode kSpellTrapGuard = 504700133;
constexpr Passcode kDestructionGuard = 504700189;

// The picked card is banished in every row. What differs is whether its copies in both Decks
// follow: they do for a Trap with the one card and for a Flip monster with the other.
TEST(GoatRemoval, AFaceDownCardOfTheKindTakesItsCopiesFromBothDecks) {
  struct Row {
    Passcode card;
    Location zone;
    CardType type;
    Lying lying;
    // Whether the copies with the target's name are banished too. The same value tells whether the
    // Decks are shown, since they are searched just in that case.
    bool by_name;
  };
  for (const Row& row :
       {Row{kTrapPicker, LOCATION_SZONE, TYPE_TRAP, kSet, true},
        {kTrapPicker, LOCATION_SZONE, TYPE_SPELL, kSet, false},
        {kFlipPicker, LOCATION_MZONE, TYPE_EFFECT | TYPE_FLIP, kFaceDownDefense, true},
        {kFlipPicker, LOCATION_MZONE, TYPE_EFFECT, kFaceDownDefense, false}}) {
    Board board(kGoat);
    // The target and its copies share this code, which makes them one name. The number itself
    // carries no meaning for the test.
    constexpr Passcode kVictim = 7000;
    Card spell = board.Place(me, LOCATION_HAND, row.card);
    Card target = board.Place(opponent, row.zone, {.code = kVictim, .type = row.type}, row.lying);
    Card theirs = board.Place(opponent, LOCATION_DECK, {.code = kVictim, .type = row.type});
    Card mine = board.Place(me, LOCATION_DECK, {.code = kVictim, .type = row.type});
    // These two have no part in the banishing. They lie in the Decks so that the test can ask
    // whether each Deck was shown to the other player.
    Card other = board.Place(opponent, LOCATION_DECK);
    Card own = board.Place(me, LOCATION_DECK);
    board.Activate(spell).Choose(target).Resolve();
    EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(theirs.IsLocation(LOCATION_REMOVED), row.by_name) << row.card;
    EXPECT_EQ(mine.IsLocation(LOCATION_REMOVED), row.by_name) << row.card;
    // The showing goes crosswise: the player sees a card of the opponent's Deck, and the opponent
    // sees one of the player's.
    EXPECT_EQ(board.WasShown(other, me), row.by_name) << row.card;
    EXPECT_EQ(board.WasShown(own, opponent), row.by_name) << row.card;
  }
}

TEST(GoatRemoval, TheDecksAreShownEvenWithNoCopyLeft) {
  Board board(kGoat);
  Card spell = board.Place(me, LOCATION_HAND, kTrapPicker);
  // The target is the player's own face-down Trap, so the card is not limited to the opponent's
  // side. No copy is in either Deck, and yet both must be shown, as the opponent cannot know
  // otherwise that none was left.
  Card target = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, kSet);
  Card mine = board.Place(me, LOCATION_DECK);
  Card theirs = board.Place(opponent, LOCATION_DECK);
  board.Activate(spell).Choose(target).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(board.WasShown(mine, opponent) && board.WasShown(theirs, me));
}

TEST(GoatRemoval, OnlyAFaceDownCardInItsPlaceIsTakenAndItMustStayFaceDown) {
  // Each of the two cards faces a face-up Trap and a face-up Flip monster. The kinds are right but
  // neither lies face-down, so there is no target and no activation.
  for (Passcode code : {kTrapPicker, kFlipPicker}) {
    Board board(kGoat);
    Card spell = board.Place(me, LOCATION_HAND, code);
    board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEUP});
    board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_FLIP});
    EXPECT_FALSE(board.CanActivate(spell)) << code;
  }
  Board board(kGoat);
  Card spell = board.Place(me, LOCATION_HAND, kFlipPicker);
  Card target =
      board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_FLIP}, kFaceDownDefense);
  // The target was face-down when chosen and is face-up at resolution. The condition is asked
  // again, so the monster is left on the field.
  board.Activate(spell)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEUP_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_MZONE));
}

TEST(GoatRemoval, TheWhiteBlastNeedsItsDragonAndBarsItsNameFromAttacking) {
  Board board(kGoat);
  Card spell = board.Place(me, LOCATION_HAND, kWhiteBlast);
  // A Dragon of another name does not meet the condition, which shows that the name is asked for
  // and not the race.
  Card mine = board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON});
  EXPECT_FALSE(board.CanActivate(spell));
  // The right name face-down is not enough either; just the face-up copy placed next opens the
  // activation.
  Card facedown = board.Place(me, LOCATION_MZONE, CARD_BLUEEYES_W_DRAGON, kFaceDownDefense);
  EXPECT_FALSE(board.CanActivate(spell));
  Card dragon = board.Place(me, LOCATION_MZONE, CARD_BLUEEYES_W_DRAGON);
  Card theirs = board.Place(opponent, LOCATION_MZONE, CARD_BLUEEYES_W_DRAGON);
  Card other = board.Place(opponent, LOCATION_MZONE);
  board.Activate(spell).Resolve();
  // The opponent's monsters are destroyed whatever their name, including their own copy of the
  // dragon, while the player's monsters stay.
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE) && facedown.IsLocation(LOCATION_MZONE));
  // The ban goes by name: the named dragon may not attack, and the other Dragon still may.
  EXPECT_FALSE(board.CanAttack(dragon));
  EXPECT_TRUE(board.CanAttack(mine));
}

TEST(GoatRemoval, TheWhiteBlastResolvesOnAnEmptyFieldAndBindsBothPlayersDragons) {
  Board board(kGoat);
  Card spell = board.Place(me, LOCATION_HAND, kWhiteBlast);
  Card dragon = board.Place(me, LOCATION_MZONE, CARD_BLUEEYES_W_DRAGON);
  // The opponent has no monster to destroy, and the Spell may still be activated and resolves.
  board.Activate(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  // This dragon arrives after the Spell has resolved and stands on the other side, and it is bound
  // as well. The ban therefore lies on the name for the turn, not on the monsters present at
  // resolution.
  Card theirs = board.Place(opponent, LOCATION_MZONE, CARD_BLUEEYES_W_DRAGON);
  EXPECT_TRUE(theirs.IsHasEffect(EFFECT_CANNOT_ATTACK_ANNOUNCE));
  EXPECT_TRUE(dragon.IsHasEffect(EFFECT_CANNOT_ATTACK_ANNOUNCE));
  board.EndTurn().Resolve();
  // The ban ends with the turn. The card itself has not moved, so it is the effect that ran out.
  EXPECT_FALSE(theirs.IsHasEffect(EFFECT_CANNOT_ATTACK_ANNOUNCE));
}

TEST(GoatRemoval, ABlastIsRefusedOnceItsDragonHasAttacked) {
  for (auto [code, dragon_code] :
       {std::pair{kWhiteBlast, CARD_BLUEEYES_W_DRAGON}, {kBlackBlast, CARD_REDEYES_B_DRAGON}}) {
    Board board(kGoat);
    Card spell = board.Place(me, LOCATION_HAND, code);
    Card dragon = board.Place(me, LOCATION_MZONE, dragon_code);
    Card other = board.Place(me, LOCATION_MZONE);
    // Another monster attacks first, and the blast is still allowed afterwards. This shows that it
    // is the dragon's attack that counts and not the Battle Phase as such.
    board.Attack(other).Resolve();
    board.ToMainPhase2().Resolve();
    EXPECT_TRUE(board.CanActivate(spell)) << code;
    // Two turn ends lead back to the player's own turn, where the dragon can attack and the blast
    // can be tried again.
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    // The dragon attacks this time. It is still face-up on the field in Main Phase 2, so its
    // attack is what makes the difference to the first turn.
    board.Attack(dragon).Resolve();
    board.ToMainPhase2().Resolve();
    EXPECT_FALSE(board.CanActivate(spell)) << code;
  }
}

TEST(GoatRemoval, ANegatedBlastLeavesItsDragonFree) {
  for (auto [code, dragon_code] :
       {std::pair{kWhiteBlast, CARD_BLUEEYES_W_DRAGON}, {kBlackBlast, CARD_REDEYES_B_DRAGON}}) {
    Board board(kGoat);
    Card spell = board.Place(me, LOCATION_HAND, code);
    Card dragon = board.Place(me, LOCATION_MZONE, dragon_code);
    Card negation = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, kSet);
    // The plain Trap is given an effect that answers an activation and negates it. It has to be
    // registered before the blast is played.
    Activation(negation, EVENT_CHAINING).Does(action::NegateActivation()).Register();
    board.Activate(spell).Respond(negation).Resolve();
    // Life points stay at 8000, so the black blast dealt no damage. The ban must be missing too,
    // as it comes with the resolution and not with the activation.
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_TRUE(board.CanAttack(dragon)) << code;
  }
}

TEST(GoatRemoval, TheBlackBlastDealsTheBaseAttackAndBindsEvenWithItsTargetGone) {
  Board board(kGoat);
  Card spell = board.Place(me, LOCATION_HAND, kBlackBlast);
  Card dragon = board.Place(me, LOCATION_MZONE, CARD_REDEYES_B_DRAGON);
  // The rise of 500 separates current from base ATK: the damage expected below leaves the 500 out.
  board.Affect(dragon, EFFECT_UPDATE_ATTACK, 500);
  Card second = board.Place(me, LOCATION_MZONE, CARD_REDEYES_B_DRAGON);
  board.Activate(spell).Choose(dragon).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - dragon.GetBaseAttack());
  // The second dragon was not the target and is bound all the same, because the ban covers the
  // name.
  EXPECT_FALSE(board.CanAttack(second));

  Board again(kGoat);
  spell = again.Place(me, LOCATION_HAND, kBlackBlast);
  dragon = again.Place(me, LOCATION_MZONE, CARD_REDEYES_B_DRAGON);
  second = again.Place(me, LOCATION_MZONE, CARD_REDEYES_B_DRAGON);
  Card theirs = again.Place(opponent, LOCATION_MZONE, CARD_REDEYES_B_DRAGON);
  // The target is destroyed before the blast resolves. No damage is dealt and life points stay at
  // 8000, but the ban still falls on the dragons that are left, on both sides.
  again.Activate(spell)
      .Choose(dragon)
      .Meanwhile([&] { Duel::Destroy(dragon, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_FALSE(again.CanAttack(second));
  EXPECT_TRUE(theirs.IsHasEffect(EFFECT_CANNOT_ATTACK_ANNOUNCE));
}

TEST(GoatRemoval, TheBlackBlastTargetsOnlyItsOwnFaceUpDragon) {
  Board board(kGoat);
  Card spell = board.Place(me, LOCATION_HAND, kBlackBlast);
  // Three monsters that each miss one condition: the opponent's dragon, the player's own face-down
  // one, and a Dragon of another name. Together they still allow no activation.
  board.Place(opponent, LOCATION_MZONE, CARD_REDEYES_B_DRAGON);
  board.Place(me, LOCATION_MZONE, CARD_REDEYES_B_DRAGON, kFaceDownDefense);
  board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON, .attack = 2400});
  EXPECT_FALSE(board.CanActivate(spell));
  board.Place(me, LOCATION_MZONE, CARD_REDEYES_B_DRAGON);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(spell).Respond(watcher).Resolve();
  // The total is 8000 plus 100 minus 2200, which makes 5900. The 2200 is the dragon's damage, and
  // the 100 comes from the watcher, which answers only if the blast really targets.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 + 100 - 2200);
}

// Summoned earlier in the turn, a monster that was on the field as the Trap was activated did not
// arrive while it waited.
TEST(GoatRemoval, TheSummonAnswerTakesWhatArrivedWhileItWaited) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kSummonAnswer);
  Card there = board.Place(opponent, LOCATION_HAND, {.attack = 2000});
  // This summon is finished before the Trap is activated. With 2000 ATK the monster would be
  // strong enough, so only the time of its arrival can keep it on the field.
  board.SummonByEffect(there).Resolve();
  // The limit is 1500. The summoned monster and two of the later arrivals meet it exactly, and the
  // last one has 1400 and falls short.
  Card summoned = board.Place(opponent, LOCATION_HAND, {.attack = 1500});
  Card arriving = board.Place(opponent, LOCATION_HAND, {.attack = 1500});
  Card hidden = board.Place(opponent, LOCATION_HAND, {.attack = 1500});
  Card weak = board.Place(opponent, LOCATION_HAND, {.attack = 1400});
  board.Summon(summoned)
      .By(me)
      .Respond(trap)
      .Meanwhile([&] {
        // Three arrivals while the link waits, of which the Trap takes the first. The second has
        // the ATK but lies face-down, and the third is face-up but too weak.
        Duel::SpecialSummon(arriving, opponent);
        Duel::SpecialSummon(hidden, opponent, {.position = POS_FACEDOWN_DEFENSE});
        Duel::SpecialSummon(weak, opponent);
      })
      .Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_REMOVED) && arriving.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(there.IsLocation(LOCATION_MZONE) && hidden.IsLocation(LOCATION_MZONE) &&
              weak.IsLocation(LOCATION_MZONE));
}

// On the field as the Trap was activated, then returned and summoned again: it arrived meanwhile.
TEST(GoatRemoval, TheSummonAnswerTakesAMonsterThatLeftAndWasSummonedAgainWhileItWaited) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kSummonAnswer);
  // Its 2000 ATK meets the limit from the start, so what decides is that it counts as a new
  // arrival after the trip to the hand.
  Card back = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card summoned = board.Place(opponent, LOCATION_HAND, {.attack = 1500});
  board.Summon(summoned)
      .By(me)
      .Respond(trap)
      .Meanwhile([&] {
        // Both steps are needed: going to the hand ends its earlier stay on the field, and the
        // summon makes it arrive again while the Trap's link waits.
        Duel::SendtoHand(back, REASON_EFFECT);
        Duel::SpecialSummon(back, opponent);
      })
      .Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_REMOVED) && back.IsLocation(LOCATION_REMOVED));
}

// Banished and returned by the cost of its own trigger before the Trap could answer, the monster
// that stands there is a new card to the rules, not the one summoned: the Trap is not offered.
TEST(GoatRemoval, TheSummonAnswerLeavesAMonsterThatCameBackBeforeItCouldAnswer) {
  for (bool moves : {false, true}) {
    SCOPED_TRACE(moves ? "banished and returned" : "staying");
    Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kSummonAnswer);
    Card summoned = board.Place(opponent, LOCATION_HAND, {.attack = 1500});
    // The trigger exists in both runs, so the two chains look alike up to this point and the move
    // alone makes the difference.
    board.MovesItselfOn(summoned, EVENT_SUMMON_SUCCESS, [moves](const Call& call) {
      // The function is also called to ask whether the cost can be paid. Nothing may move during
      // such a probe, or the monster would leave before its trigger is used.
      if (!call.IsProbe() && moves) BanishAndReturn(call.Handler());
      return true;
    });
    // The play is kept in a variable because the script divides after the monster's own trigger:
    // one run forbids the Trap and the other uses it.
    Play play = board.Summon(summoned);
    (void)play.Trigger(summoned);
    if (moves) {
      play.NeverOffering(trap).Resolve();
      EXPECT_TRUE(summoned.IsLocation(LOCATION_MZONE));
    } else {
      play.By(me).Respond(trap).Resolve();
      EXPECT_TRUE(summoned.IsLocation(LOCATION_REMOVED));
    }
  }
}

// What befalls the answered monster while the link waits: turned face-down and up, or taken, it is
// still the face-up monster the link holds, and it is destroyed and banished, after a Normal Summon
// as after a Special Summon. Banished and returned, it is a new card that the link no longer holds,
// and no newcomer either, for it was put back, not summoned: it stays.
TEST(GoatRemoval, TheSummonAnswerTakesTheMonsterItStillHolds) {
  // Here taken means banished by the Trap. It is not the change of control that kTaken stands for,
  // although that row also has it true.
  struct Case {
    WhileItWaits meanwhile;
    bool taken;
  };
  for (Case row :
       {Case{kTurnedFaceDownAndUp, true}, {kTaken, true}, {kBanishedAndReturned, false}}) {
    for (bool special : {false, true}) {
      SCOPED_TRACE(row.meanwhile.what);
      SCOPED_TRACE(special ? "Special Summon" : "Normal Summon");
      Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
      Card trap = board.Place(me, LOCATION_SZONE, kSummonAnswer);
      Card summoned = board.Place(opponent, LOCATION_HAND, {.attack = 1500});
      (special ? board.SummonByEffect(summoned) : board.Summon(summoned))
          .By(me)
          .Respond(trap)
          .Meanwhile([&] { row.meanwhile.befalls(summoned); })
          .Resolve();
      // Both places are checked, so a monster that ended up somewhere else, for example in the
      // Graveyard, would not pass.
      EXPECT_EQ(summoned.IsLocation(LOCATION_REMOVED), row.taken);
      EXPECT_EQ(summoned.IsLocation(LOCATION_MZONE), !row.taken);
    }
  }
}

TEST(GoatRemoval, TheSummonAnswerAsksForAnOpponentsStrongMonsterAndChecksItAgain) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kSummonAnswer);
  // With 1400 ATK the summoned monster misses the limit by 100, and the Trap is not offered.
  board.Summon(board.Place(opponent, LOCATION_HAND, {.attack = 1400}))
      .NeverOffering(trap)
      .Resolve();
  Card weakened = board.Place(opponent, LOCATION_HAND, {.attack = 1500});
  // The Trap is activated against 1500 ATK, and then the monster drops to 1400. The limit is asked
  // again at resolution, so it is not taken.
  board.SummonByEffect(weakened)
      .By(me)
      .Respond(trap)
      .Meanwhile([&] { board.Affect(weakened, EFFECT_UPDATE_ATTACK, -100); })
      .Resolve();
  EXPECT_TRUE(weakened.IsLocation(LOCATION_MZONE));

  Board mine(kGoat);
  trap = mine.Place(me, LOCATION_SZONE, kSummonAnswer);
  // The player's own summon meets the limit too, so the side that summoned is what keeps the Trap
  // from being offered.
  mine.Summon(mine.Place(me, LOCATION_HAND, {.attack = 1500})).NeverOffering(trap).Resolve();
  Card flipped = mine.Place(opponent, LOCATION_MZONE, {.attack = 1500}, kFaceDownDefense);
  // The opponent can turn their monster up only in their own turn. The Flip Summon then counts
  // like the other kinds.
  mine.EndTurn().Resolve();
  mine.Reposition(flipped).By(me).Respond(trap).Resolve();
  EXPECT_TRUE(flipped.IsLocation(LOCATION_REMOVED));
  Card special = mine.Place(opponent, LOCATION_HAND, {.attack = 1800});
  // The first copy has been used on the flipped monster, so the Special Summon needs a second one.
  Card second = mine.Place(me, LOCATION_SZONE, kSummonAnswer);
  mine.SummonByEffect(special).By(me).Respond(second).Resolve();
  EXPECT_TRUE(special.IsLocation(LOCATION_REMOVED));
}

// The monster sent to the Graveyard is banished from there by its own trigger's cost before the
// trap could answer: it still counts as it was sent there.
TEST(GoatRemoval, TheGraveAnswerCountsAMonsterThatMovedOnFirst) {
  Board board(kGoat);
  Card trap = board.Place(me, LOCATION_SZONE, kGraveAnswer);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card mine = board.Place(me, LOCATION_MZONE);
  // The monster's trigger pays by banishing itself from the Graveyard, and the script places that
  // link before the Trap.
  board.BanishesItselfOn(mine, EVENT_TO_GRAVE);
  board.Destroy(opponent, mine).By(me).Trigger(mine).Respond(trap).Resolve();
  // The test means something only if the monster has really left the Graveyard, so it stops here
  // otherwise.
  ASSERT_TRUE(mine.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

// The monster's own trigger, before the trap could answer, makes it a Spell in the Graveyard: the
// trap asks as it is offered whether it is a monster, and does not answer it. One that reaches the
// Graveyard a Spell, by an effect that its trigger there ends, is a monster as the trap is offered.
TEST(GoatRemoval, TheGraveAnswerAsksTheSentCardForItsTypeAsItIsOffered) {
  // The fields say whether the card reaches the Graveyard as a Spell, whether its trigger changes
  // its type there, and whether the Trap is then offered. The third follows the type after the
  // trigger, not the one before.
  struct Case {
    const char* what;
    bool spell_at_first, retyped, offered;
  };
  for (const Case& row : {Case{"left as it is", false, false, true},
                          {"made a Spell", false, true, false},
                          {"a Spell made a monster again", true, true, true}}) {
    SCOPED_TRACE(row.what);
    Board board(kGoat);
    Card trap = board.Place(me, LOCATION_SZONE, kGraveAnswer);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    Card mine = board.Place(me, LOCATION_MZONE);
    // The effect is kept in a handle because the trigger has to end exactly this one later. In the
    // other rows the handle is empty and is not used.
    Effect spell =
        row.spell_at_first ? board.Affect(mine, EFFECT_CHANGE_TYPE, TYPE_SPELL) : Effect();
    board.MovesItselfOn(mine, EVENT_TO_GRAVE, [=](const Call& call) {
      // A probe only asks whether the cost can be paid, so it changes nothing. The row that is
      // left as it is also stops here, and its trigger still goes on the chain.
      if (call.IsProbe() || !row.retyped) return true;
      // The change goes in opposite directions: a card that arrived as a Spell loses that effect
      // and is a monster again, and one that arrived as a monster becomes a Spell.
      if (row.spell_at_first) {
        spell.Reset();
      } else {
        SingleEffect(mine, EFFECT_CHANGE_TYPE).SetValue(TYPE_SPELL).RegisterOn(mine);
      }
      return true;
    });
    Play play = board.Destroy(opponent, mine).By(me).Trigger(mine);
    (row.offered ? play.Respond(trap) : play.NeverOffering(trap)).Resolve();
    // Unlike in the test above, the card stays in the Graveyard in every row, so a Trap that is
    // not offered is explained by the type alone.
    ASSERT_TRUE(mine.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), row.offered);
  }
}

// Under these rules the sent monster may be answered once a first chain in its window has
// resolved: banished from the Graveyard by that chain, it still counts as it was sent there.
TEST(GoatRemoval, TheGraveAnswerCountsAMonsterThatAnEarlierChainMovedOn) {
  Board board(kGoat);
  Card trap = board.Place(me, LOCATION_SZONE, kGraveAnswer);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card mine = board.Place(me, LOCATION_MZONE);
  Card remover = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // The plain Trap banishes the monster by its operation, and so at resolution. The monster is
  // still in the Graveyard while this first chain is being built.
  Activation(remover)
      .SetOperation([mine](const Call&) { Duel::Remove(mine, POS_FACEUP, REASON_EFFECT); })
      .Register();
  // The two conditions place the Traps in different chains. The remover is used while the monster
  // lies in the Graveyard, and the tested Trap waits until it is banished, which is after the
  // first chain has resolved.
  board.Destroy(opponent, mine)
      .By(me)
      .RespondWhen([mine] { return mine.IsLocation(LOCATION_GRAVE); }, remover)
      .RespondWhen([mine] { return mine.IsLocation(LOCATION_REMOVED); }, trap)
      .Resolve();
  ASSERT_TRUE(mine.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

TEST(GoatRemoval, TheGraveAnswerNeedsAMonsterOfYoursFromTheFieldOutsideTheDamageStep) {
  Board board(kGoat);
  Card trap = board.Place(me, LOCATION_SZONE, kGraveAnswer);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // The destroyed monster is the opponent's, so the Trap must stay silent.
  board.Destroy(me, theirs).NeverOffering(trap).Resolve();
  Card lost = board.Place(me, LOCATION_MZONE);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // The player's own monster is lost this time, but in battle, and so within the Damage Step. That
  // alone keeps the Trap out, as the check below shows that the monster did reach the Graveyard.
  board.Attack(lost, strong).NeverOffering(trap).Resolve();
  EXPECT_TRUE(lost.IsLocation(LOCATION_GRAVE));
  board.ToMainPhase2().Resolve();
  Card tributed = board.Place(me, LOCATION_MZONE);
  Card own = board.Place(me, LOCATION_MZONE);
  // A Tribute counts as well as a destruction. The player then chooses a monster of their own,
  // which shows that the target may be on either side, and the opponent's strong monster stays.
  board.Tribute(me, tributed).Respond(trap).Choose(own).Resolve();
  EXPECT_TRUE(own.IsLocation(LOCATION_GRAVE) && strong.IsLocation(LOCATION_MZONE));
  // The first copy has been used for the Tribute, so another is needed for the destruction by the
  // opponent.
  Card second = board.Place(me, LOCATION_SZONE, kGraveAnswer);
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE))
      .By(me)
      .Respond(second)
      .Choose(strong)
      .Resolve();
  EXPECT_TRUE(strong.IsLocation(LOCATION_GRAVE));
}

// The monster counts by the Graveyard it lies in: the player's own monster that the opponent
// controlled does, one the player controlled but did not own does not.
TEST(GoatRemoval, TheGraveAnswerCountsAMonsterByTheGraveyardItReaches) {
  for (bool mine_lent : {true, false}) {
    Board board(kGoat);
    Card trap = board.Place(me, LOCATION_SZONE, kGraveAnswer);
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    // Owner and controller differ in both rows, and a destroyed card goes to its owner's
    // Graveyard. The monster lent to the opponent therefore reaches the player's Graveyard, and
    // the borrowed one reaches the opponent's.
    Card sent = mine_lent ? board.Place(opponent, LOCATION_MZONE, Plain{}, {.owner = me})
                          : board.Place(me, LOCATION_MZONE, Plain{}, {.owner = opponent});
    Play play = board.Destroy(opponent, sent);
    if (mine_lent) {
      play.By(me).Respond(trap).Choose(target).Resolve();
      EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
    } else {
      play.NeverOffering(trap).Resolve();
    }
  }
}

// Its target is destroyed while it stays on the field, taken or turned face-down and back in the
// meantime; banished and returned, it is a new card and stays.
TEST(GoatRemoval, TheGraveAnswerDestroysItsTargetWhileItStays) {
  for (Disturbance way :
       {Disturbance::kTurnedAndBack, Disturbance::kTaken, Disturbance::kPutBack}) {
    Board board(kGoat);
    Card trap = board.Place(me, LOCATION_SZONE, kGraveAnswer);
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    Card mine = board.Place(me, LOCATION_MZONE);
    board.Destroy(opponent, mine)
        .By(me)
        .Respond(trap)
        .Choose(target)
        .Meanwhile([&] { Undergo(target, way); })
        .Resolve();
    // Two of the three ways leave the card on the field without a break, and it is destroyed. Only
    // the one that takes it off the field and puts it back breaks the hold.
    EXPECT_EQ(target.IsLocation(LOCATION_GRAVE), way != Disturbance::kPutBack);
  }
}

// Without a delay it is too late for a monster that more of the same effect followed.
TEST(GoatRemoval, TheGraveAnswerMissesASendingFollowedByMore) {
  Board board(kGoat);
  Card trap = board.Place(me, LOCATION_SZONE, kGraveAnswer);
  board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card mine = board.Place(me, LOCATION_MZONE);
  Card other = board.Place(opponent, LOCATION_MZONE);
  // The second card is what follows the sending within the same effect. It makes the sending no
  // longer the last thing to happen, and so the Trap misses its moment.
  board.SendToGraveAmidEffect(opponent, mine, other).NeverOffering(trap).Resolve();
}

TEST(GoatRemoval, EachPlayerIsCutToFiveAndChoosesTheirOwn) {
  Board board(kGoat);
  Card spell = board.Place(me, LOCATION_HAND, kCutToFive);
  // The Spell counts itself: with three more cards in the hand and one monster the player has
  // five, and the opponent has five as well. Nobody is above the limit, so it cannot be activated.
  board.Fill(me, LOCATION_HAND, 3);
  board.Fill(me, LOCATION_MZONE, 1);
  board.Fill(opponent, LOCATION_HAND, 5);
  EXPECT_FALSE(board.CanActivate(spell));
  // The sixth card puts the player above five, and that is enough for the activation even while
  // the opponent still has exactly five.
  Card sixth = board.Place(me, LOCATION_MZONE);
  EXPECT_TRUE(board.CanActivate(spell));
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  // The player has six cards, with the resolving Spell among them, and sends one. The opponent has
  // five in the hand and two monsters, seven in all, and sends two. The player chooses first, then
  // the opponent.
  board.Activate(spell).Choose(sixth).By(opponent).Choose(theirs).Resolve();
  EXPECT_TRUE(sixth.IsLocation(LOCATION_GRAVE) && spell.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND | LOCATION_ONFIELD, LOCATION_NONE), 5);
  EXPECT_TRUE(theirs[0].IsLocation(LOCATION_GRAVE) && theirs[1].IsLocation(LOCATION_GRAVE));

  Board five(kGoat);
  spell = five.Place(me, LOCATION_HAND, kCutToFive);
  Group mine = five.Fill(me, LOCATION_HAND, 5);
  Group opponents = five.Fill(opponent, LOCATION_HAND, 5);
  five.Fill(opponent, LOCATION_MZONE, 1);
  // Both players stand at six, but the opponent loses a card while the Spell waits. The counts are
  // taken at resolution, so at five the opponent is asked for nothing.
  five.Activate(spell)
      .Meanwhile([&] { Duel::SendtoGrave(opponents[0], REASON_EFFECT); })
      .Offering({mine[0], mine[1], mine[2], mine[3], mine[4]})
      .Choose(mine[0])
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND | LOCATION_ONFIELD, LOCATION_NONE), 5);
  EXPECT_TRUE(mine[0].IsLocation(LOCATION_GRAVE));

  Board theirs_only(kGoat);
  spell = theirs_only.Place(me, LOCATION_HAND, kCutToFive);
  theirs_only.Fill(opponent, LOCATION_HAND, 6);
  EXPECT_TRUE(theirs_only.CanActivate(spell)) << "six of the opponent's are enough";
}

// A Quick-Play Spell of the player's whose activation declares the destruction of these cards, as
// many as `count`, and destroys those of them that are still there.
Card Destroyer(Board& board, Player player, std::function<Group()> declared, int count) {
  Card spell = board.Place(player, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_QUICKPLAY}, kSet);
  Activation(spell)
      .SetCategory(CATEGORY_DESTROY)
      .SetTarget([declared, count](const Call& call) {
        // The declaration belongs to a real activation. A probe only asks whether the Spell could
        // be activated and must leave nothing behind.
        if (!call.IsProbe()) {
          Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = declared(), .count = count});
        }
        return true;
      })
      .SetOperation([declared](const Call&) { Duel::Destroy(declared(), REASON_EFFECT); })
      .Register();
  return spell;
}

TEST(GoatRemoval, TheSpellTrapGuardAnswersADeclaredDestructionOfExactlyOneSpellOrTrap) {
  enum What { kOneSpellTrap, kTwoSpellTraps, kOneMonster, kFromTheHand };
  // The player's own Spell appears among the rows that are answered: this guard does not ask who
  // activated it.
  for (auto [what, by, offered] : {std::tuple{kOneSpellTrap, opponent, true},
                                   {kOneSpellTrap, me, true},
                                   {kTwoSpellTraps, opponent, false},
                                   {kOneMonster, opponent, false},
                                   {kFromTheHand, opponent, false}}) {
    Board board(kGoat);
    Card trap = board.Place(me, LOCATION_SZONE, kSpellTrapGuard);
    Card first = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card second = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card monster = board.Place(me, LOCATION_MZONE);
    // The row for the hand declares an empty group, as no card on the field is named.
    Group declared = what == kOneSpellTrap    ? Group(first)
                     : what == kTwoSpellTraps ? Group::FromCards({first, second})
                     : what == kOneMonster    ? Group(monster)
                                              : Group();
    // The count is raised to at least one. The empty group thus still declares one card, which is
    // refused because it is not known to be a Spell or Trap, while the pair declares two and is
    // refused for its number.
    Card spell = Destroyer(
        board, by, [declared] { return declared; }, std::max(1, declared.size()));
    if (offered) {
      board.Activate(spell).By(me).Respond(trap).Resolve();
      // The Spell goes to the Graveyard in any case, so the surviving first card is what proves
      // that the destruction was stopped.
      EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE) && first.IsLocation(LOCATION_SZONE)) << what;
    } else {
      board.Activate(spell).NeverOffering(trap).Resolve();
    }
  }
}

TEST(GoatRemoval, TheDestructionGuardAnswersAnOpponentsDestructionOfAMonsterOrOfAHiddenCard) {
  enum What { kMonsterAndHand, kMonster, kSpellTrap, kMine };
  // The first two rows differ in the count alone, and both are answered. A declared Spell or Trap
  // is not, and neither is the player's own destruction of their monster.
  for (auto [what, offered] :
       {std::pair{kMonsterAndHand, true}, {kMonster, true}, {kSpellTrap, false}, {kMine, false}}) {
    Board board(kGoat);
    Card trap = board.Place(me, LOCATION_SZONE, kDestructionGuard);
    Card monster = board.Place(me, LOCATION_MZONE);
    Card continuous = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Group declared = what == kSpellTrap ? Group(continuous) : Group(monster);
    // For the first row the count is 2 while just one monster is named. The second card stays
    // hidden, as a card picked from the hand would be.
    Card spell = Destroyer(
        board, what == kMine ? me : opponent, [declared] { return declared; },
        what == kMonsterAndHand ? 2 : 1);
    if (offered) {
      board.Activate(spell).By(me).Respond(trap).Resolve();
      EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE) && monster.IsLocation(LOCATION_MZONE)) << what;
      // Answering leaves 6500 of the 8000 life points, so the guard takes 1500 from its player.
      EXPECT_EQ(Duel::GetLP(me), 6500);
    } else {
      board.Activate(spell).NeverOffering(trap).Resolve();
    }
  }
}

TEST(GoatRemoval, TheDestructionGuardAnswersAMonsterEffectButNotInTheDamageStep) {
  Board board(kGoat);
  Card trap = board.Place(me, LOCATION_SZONE, kDestructionGuard);
  Card monster = board.Place(me, LOCATION_MZONE);
  Card attacker = board.Place(me, LOCATION_MZONE);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 500, .defense = 500});
  // The flag lets this monster's effect be used in the Damage Step. From the opponent's side,
  // Theirs stands for the player's monsters.
  Card blaster =
      board.PlaceQuick(opponent, TYPE_MONSTER, action::DestroyTarget(Theirs(LOCATION_MZONE)),
                       EFFECT_FLAG_DAMAGE_STEP);
  board.Attack(attacker, defender)
      .By(opponent)
      .RespondWhen([] { return Duel::IsDamageStep(); }, blaster)
      .Choose(monster)
      .NeverOffering(trap)
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  // The Battle Phase has to be over before the same kind of effect can be tried outside the Damage
  // Step.
  board.ToMainPhase2().Resolve();
  Card second = board.Place(me, LOCATION_MZONE);
  Card other =
      board.PlaceQuick(opponent, TYPE_MONSTER, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  // The empty effect does nothing itself. It starts a chain, so that the opponent's monster has
  // something to answer and the guard can answer the monster in turn.
  board.Do(me, [](const Call&) {})
      .By(opponent)
      .Respond(other)
      .Choose(second)
      .By(me)
      .Respond(trap)
      .Resolve();
  // The target survives, and the monster whose effect was answered lies in the Graveyard, so the
  // guard both stops the effect and removes its source.
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE) && other.IsLocation(LOCATION_GRAVE));
}

}  // namespace
