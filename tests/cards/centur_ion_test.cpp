/*
 * Two cards are tried out in the roles they can take: kStandard as a summoned monster that
 * searches and as a face-up Continuous Trap that shields others and summons itself, kSynchro as a
 * guard in battle, a drawer on its summon and a placer of traps in the End Phase. Centurion
 * supplies plain monsters of the same set, and AsTrap supplies the trap form without playing
 * through the Synchro. Plays are scripted on a Board and checked after Resolve, while Inspect
 * reads what an effect declared before it resolves.
 */
#include "board.h"

namespace {

constexpr Passcode kStandard = 15005145, kSynchro = 15982593;

// The level and type are parameters because the cards tested tell monsters apart by them: level 5
// is protected and level 4 is not.
Plain Centurion(int level = 4, CardType type = TYPE_EFFECT) {
  return {.type = type, .setcodes = {SET_CENTUR_ION}, .level = level};
}

// The card lying face-up in the Spell & Trap Zone as a Continuous Trap.
Card AsTrap(Board& board, Player player = me) {
  Card card = board.Place(player, LOCATION_SZONE, kStandard, {.position = POS_FACEUP});
  // The passcode belongs to a monster, so placing it in this zone is not enough: the type has to
  // be replaced by an effect as well.
  board.Affect(card, EFFECT_CHANGE_TYPE, TYPE_TRAP | TYPE_CONTINUOUS);
  return card;
}

TEST(CenturIon, TheStandardSearchesOnceAndLocksItsOwnName) {
  Board board;
  Card standard = board.Place(me, LOCATION_HAND, kStandard);
  Card copy = board.Place(me, LOCATION_HAND, kStandard);
  Card wanted = board.Place(me, LOCATION_DECK, Centurion(8));
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_CENTUR_ION}});
  board.Place(me, LOCATION_DECK, kStandard);
  board.Summon(standard).Trigger(standard).Choose({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  // The search has resolved, so the copy cannot be Special Summoned and stays in the hand. The
  // next summon, of another monster of the set, shows that the lock is on the name alone.
  board.SummonByEffect(copy).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_HAND)) << "no Special Summon of this name";
  Card other = board.Place(me, LOCATION_HAND, Centurion());
  board.SummonByEffect(other).Resolve();
  EXPECT_TRUE(other.IsOnField());
  // The lock leaves Normal Summons alone. This one is made from within an effect, since the turn's
  // ordinary Normal Summon went to the first card.
  board.Do(me, [copy](const Call& call) { Duel::Summon(call.tp, copy); })
      .NeverOffering(copy)
      .Resolve();  // its search is once per turn by name
  EXPECT_TRUE(copy.IsOnField());
}

TEST(CenturIon, TheStandardSearchesAfterASummonThatWasNotTheLastThingDone) {
  Board board;
  Card standard = board.Place(me, LOCATION_HAND, kStandard);
  Card wanted = board.Place(me, LOCATION_DECK, Centurion());
  // It is placed after the wanted card and so lies above it. Otherwise the draw would take the
  // wanted card, and the last check would pass without a search.
  board.Place(me, LOCATION_DECK, {});  // the card drawn
  board
      .Do(me,
          [standard](const Call& call) {
            Duel::SpecialSummon(standard, call.tp);
            // The break puts the draw after the summon as a separate event. An optional effect
            // that must follow the summon immediately would miss its timing here.
            Duel::BreakEffect();
            Duel::Draw(call.tp, 1, REASON_EFFECT);
          })
      .Trigger(standard)
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}

TEST(CenturIon, TheStandardsSearchAnswersASpecialSummonAndMayBeDeclined) {
  Board board;
  Card standard = board.Place(me, LOCATION_HAND, kStandard);
  Card wanted = board.Place(me, LOCATION_DECK, Centurion());
  board.SummonByEffect(standard).Decline(standard).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
}

TEST(CenturIon, TheStandardAsATrapProtectsHighLevelCenturIons) {
  struct Case {
    bool as_trap;
    Plain monster;
    bool survives;
  };
  // The first row meets all the conditions, and each later row breaks one: the level is 4, the
  // monster is outside the set, or the Standard is a monster instead of a trap.
  for (auto [as_trap, monster, survives] : {Case{true, Centurion(5), true},
                                            {true, Centurion(4), false},
                                            {true, {.level = 8}, false},
                                            {false, Centurion(5), false}}) {
    Board board;
    if (as_trap) {
      AsTrap(board);
    } else {
      board.Place(me, LOCATION_MZONE, kStandard);
    }
    Card card = board.Place(me, LOCATION_MZONE, monster);
    board.Destroy(opponent, card).Resolve();
    EXPECT_EQ(card.IsOnField(), survives);
  }
}

TEST(CenturIon, TheStandardSummonsItselfFromTheTrapZoneInAMainPhaseOncePerTurn) {
  Board board({.turn_player = opponent});
  Card standard = AsTrap(board);
  Card copy = AsTrap(board);
  // The opponent's empty action exists only to put something on the chain that the Standard can
  // respond to.
  board.Do(opponent, [](const Call&) {}).Respond(standard).Resolve();
  EXPECT_TRUE(standard.IsLocation(LOCATION_MZONE));
  // The copy has the same trap form and has not been used itself, so the limit is counted by name.
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(CenturIon, TheStandardStaysPutOutsideTheMainPhase) {
  Board board({.turn_player = opponent});
  Card standard = AsTrap(board);
  // The turn player and the trap form are those of the test above, so the phase accounts for the
  // refusal.
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanActivate(standard));
}

TEST(CenturIon, TheSynchroKeepsWeakerMonstersFromBattle) {
  for (auto [attack, survives] : {std::pair(2000, true), {2100, false}}) {
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_MZONE, kSynchro, {.position = POS_FACEUP_DEFENSE});
    Card mine = board.Place(me, LOCATION_MZONE, {.attack = attack});
    // With 3000 ATK this attacker would beat either monster. That the one with 2000 stays is
    // therefore the Synchro's doing, and 2100 is already too strong to be protected.
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(theirs, mine).Resolve();
    EXPECT_EQ(mine.IsOnField(), survives);
  }
}

TEST(CenturIon, TheSynchroDrawsThenMayDestroyTheStrongest) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  // Face-down, its 3000 ATK does not count. The strongest is then the monster with 2500, and being
  // alone at the top it needs no Choose.
  board.Place(opponent, LOCATION_MZONE, {.attack = 3000}, {.position = POS_FACEDOWN_DEFENSE});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.SummonByEffect(synchro).Trigger(synchro).Yes().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  EXPECT_TRUE(strong.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(weak.IsOnField());
  // This takes the Synchro off the field so that it can be summoned a second time in the same
  // turn.
  Duel::SendtoDeck(synchro, SEQ_DECKTOP, REASON_RULE);
  board.SummonByEffect(synchro).NeverOffering(synchro).Resolve();  // once per turn by name
}

TEST(CenturIon, TheSynchroLetsThePlayerPickAmongTiedMonstersOrKeepThem) {
  for (bool destroy : {true, false}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
    Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
    Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
    if (destroy) {
      // Two monsters tie at 2500, so after agreeing to destroy, the player also has to say which
      // one.
      board.SummonByEffect(synchro).Trigger(synchro).Yes().Choose({second}).Resolve();
    } else {
      board.SummonByEffect(synchro).Trigger(synchro).No().Resolve();
    }
    EXPECT_TRUE(first.IsOnField());
    EXPECT_EQ(second.IsOnField(), !destroy);
  }
}

TEST(CenturIon, TheSynchroPlacesNothingWithoutAFreeSpellAndTrapZone) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  // A card fit to be placed waits in the Graveyard, so the five filled zones are what keeps the
  // effect from being offered.
  board.Place(me, LOCATION_GRAVE, kStandard);
  board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.EndTurn().NeverOffering(synchro).Resolve();
}

TEST(CenturIon, TheSynchroPlacesACenturIonAsAContinuousTrapAtTheEndPhase) {
  Board board;
  board.Place(me, LOCATION_MZONE, kSynchro);
  Card standard = board.Place(me, LOCATION_GRAVE, kStandard);
  // A Synchro Monster of the set cannot be placed, which leaves the Standard as the only candidate
  // and no choice to script.
  board.Place(me, LOCATION_GRAVE, Centurion(8, TYPE_SYNCHRO | TYPE_EFFECT));
  board.Place(me, LOCATION_HAND, {});
  Card synchro = Duel::GetFieldCard(me, LOCATION_MZONE, 0);
  board.EndTurn().Trigger(synchro).Resolve();
  EXPECT_TRUE(standard.IsLocation(LOCATION_SZONE) && standard.IsFaceup());
  EXPECT_TRUE(standard.IsContinuousTrap());
  // The card must remain a Continuous Trap when it is turned face-down and not fall back to being
  // a monster.
  board.ChangePosition(me, standard, POS_FACEDOWN).Resolve();
  EXPECT_TRUE(standard.IsType(TYPE_TRAP | TYPE_CONTINUOUS) && !standard.IsType(TYPE_MONSTER));
}

// Its search on its summon declares 1 card from the Deck, and its summon of itself from the Spell &
// Trap Zone declares itself, both for no player.
TEST(CenturIon, TheStandardsSearchAndSelfSummonAreDeclared) {
  Board board;
  Card standard = board.Place(me, LOCATION_HAND, kStandard);
  Card wanted = board.Place(me, LOCATION_DECK, Centurion(8));
  // Inspect stands between Trigger and Choose, so the declaration is read before the search has
  // moved a card.
  board.Summon(standard)
      .Trigger(standard)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Choose({wanted})
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));

  Board trap;
  Card placed = AsTrap(trap);
  // It is your own turn, so the card is activated directly and needs no chain to respond to.
  trap.Activate(placed)
      .Inspect([placed] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, Group(placed), PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(placed.IsLocation(LOCATION_MZONE));
}

}  // namespace

// The card that may leave the Graveyard at the End Phase is declared for no player, whoever uses
// the Synchro: here its user is the opponent.
TEST(CenturIon, TheSynchrosPlacementIsDeclaredForNoPlayer) {
  // A declaration that carried its user would name the opponent here and differ from the expected
  // PLAYER_0.
  Board board({.turn_player = opponent});
  Card synchro = board.Place(opponent, LOCATION_MZONE, kSynchro);
  board.Place(opponent, LOCATION_GRAVE, kStandard);
  board.EndTurn()
      .Trigger(synchro)
      .Inspect(
          [] { ExpectPossiblyDeclaredFrom(0, CATEGORY_LEAVE_GRAVE, 1, PLAYER_0, LOCATION_GRAVE); })
      .Resolve();
}
