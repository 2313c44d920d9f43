/*
 * Plays short scripted duels around monsters that send themselves to the Graveyard to bring out
 * their next stage, and around a Spell that does the same for them. A typical test places cards on
 * a Board, starts a play such as EndTurn, Attack or Activate, chains the offers and choices it
 * expects, and runs the whole play with Resolve. Checks on locations, ATK, the log and what was
 * shown then follow. Because Resolve runs the script, every expectation about an offer has to be
 * chained before it.
 */
#include "board.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT};
constexpr Archetype kLV{0x41};
constexpr Passcode kStandby = 504700003, kStandbyNext = 46384672;
constexpr Passcode kArmed = 504700075, kArmedNext = 73879377;
constexpr Passcode kSwordsman = 504700006, kSwordsmanNext = 74388798;
constexpr Passcode kDirect = 504700126, kDirectNext = 37267041;
constexpr Passcode kUnmoved = 504700132, kUnmovedNext = 11224103;
constexpr Passcode kHorus = 504700015, kHorusNext = 48229808;
constexpr Passcode kStrike = 504700077, kStrikeNext = 74591968;
constexpr Passcode kUnsummonable = 504700128, kUnsummonableNext = 60482781;
constexpr Passcode kInsect1 = 504700081, kInsect3 = 504700057, kInsect5 = 504700058;
// These are the names that the previous stage looks for. A plain card given one as its alias
// passes for the stage without its effects, while kInsect3 and kInsect5 place stages whose own
// effects matter to the test.
constexpr Passcode kInsect3Name = 34088136, kInsect5Name = 34830502, kInsect7Name = 19877898;
constexpr Passcode kFlip = 504700129, kFlipNext = 1102515;
constexpr Passcode kLevelUp = 504700046;

// Gives the player a set card that destroys one targeted monster. Whether the target is still on
// the field afterwards therefore tells whether the card was negated. Passing TYPE_TRAP keeps the
// effect the same and changes only the kind of card.
Card TargetingSpell(Board& board, Player player, CardType type = TYPE_SPELL | TYPE_QUICKPLAY) {
  Card spell = board.Place(player, LOCATION_SZONE, {.type = type}, {.position = POS_FACEDOWN});
  Activation(spell)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget([](const Call& call) {
        // Both fields count, so a player can aim the card at a monster of their own, which the
        // test of the swordsman needs.
        Query any = Both(LOCATION_MZONE);
        // A probe only asks whether a legal target exists, so it has to return before Target makes
        // the player select one.
        if (call.IsProbe()) return step::CanTarget(call, any);
        step::Target(call.tp, HINTMSG_TARGET, any);
        return true;
      })
      .SetOperation(step::DestroyTargets)
      .Register();
  return spell;
}

// From Main Phase 1 of my turn on to my next Standby Phase, through the opponent's turn.
Play ToMyStandby(Board& board) {
  // The opponent's turn is played out here, but the second EndTurn goes back unresolved so that
  // the caller can still add Trigger, Decline or NeverOffering for my Standby Phase.
  board.EndTurn().Resolve();
  return board.EndTurn();
}

// Matches the wording of the log line, so a change to that text has to be repeated here. It does
// not tell whose Deck was shuffled.
bool DeckShuffled(const Board& board) {
  return std::ranges::any_of(board.Log(), [](const std::string& line) {
    return line.find("shuffles the Deck") != std::string::npos;
  });
}

// My monster destroys one of the opponent's by battle.
void WinBattle(Board& board, Card monster) {
  board.Attack(monster, board.Place(opponent, LOCATION_MZONE, {.attack = 0})).Resolve();
}

TEST(GoatLv, EachLevelUpSummonsItsNextStageFromTheDeck) {
  struct Case {
    Passcode code, next;
    // True for stages that level up in the End Phase after destroying a monster by battle, false
    // for those that do so in their controller's Standby Phase.
    bool end_phase;
  };
  const Case cases[] = {
      {kStandby, kStandbyNext, false},
      {kArmed, kArmedNext, true},
      {kSwordsman, kSwordsmanNext, false},
      {kUnmoved, kUnmovedNext, true},
      {kHorus, kHorusNext, true},
      {kStrike, kStrikeNext, true},
      {kUnsummonable, kUnsummonableNext, true},
      {kInsect1, kInsect3Name, false},
      {kInsect3, kInsect5Name, false},
      {kInsect5, kInsect7Name, false},
      {kFlip, kFlipNext, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.code);
    Board board(kGoat);
    Card lv = board.Place(me, LOCATION_MZONE, row.code);
    Card next = board.Place(me, LOCATION_DECK, {.alias = row.next});
    // A card under the name of some other stage, which the level-up has to pass over. The kFlip
    // row uses kStandbyNext, since kFlipNext is the wanted card there.
    board.Place(me, LOCATION_DECK, {.alias = row.next == kFlipNext ? kStandbyNext : kFlipNext});
    if (row.end_phase) {
      // The battle has to come first in the same turn, because the End Phase trigger depends on
      // it.
      WinBattle(board, lv);
      board.EndTurn().Trigger(lv).Resolve();
    } else {
      ToMyStandby(board).Trigger(lv).Resolve();
    }
    EXPECT_TRUE(lv.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(next.IsLocation(LOCATION_MZONE) && next.IsControler(me));
    // The level-up counts as a proper summon of the next stage. The Level Up Spell, tested further
    // down, leaves this status unset.
    EXPECT_TRUE(next.IsStatus(STATUS_PROC_COMPLETE));
  }
}

TEST(GoatLv, WithNoNextStageTheHandAndDeckAreShown) {
  for (Passcode code : {kStandby, kInsect1}) {
    Board board(kGoat);
    Card lv = board.Place(me, LOCATION_MZONE, code);
    // The card placed last lies on top of the Deck, so the extra card below is the one my Draw
    // Phase takes, and this one is still in the Deck when it is shown.
    Card in_deck = board.Place(me, LOCATION_DECK, {.alias = kFlipNext});
    board.Place(me, LOCATION_DECK);  // drawn
    Card in_hand = board.Place(me, LOCATION_HAND);
    Card theirs = board.Place(opponent, LOCATION_HAND);
    ToMyStandby(board).Trigger(lv).Resolve();
    EXPECT_TRUE(lv.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(in_deck.IsLocation(LOCATION_DECK));
    EXPECT_TRUE(board.WasShown(in_deck, opponent) && board.WasShown(in_hand, opponent));
    EXPECT_FALSE(board.WasShown(theirs));
    // Showing the Deck takes nothing out of it, so it must not be shuffled either.
    EXPECT_FALSE(DeckShuffled(board));
  }
}

TEST(GoatLv, TheZoneThatTheMonsterFreesCountsOnlyInTheMainMonsterZone) {
  {
    // The LV monster and four others fill all five zones. Sending it away frees the one that the
    // next stage needs.
    Board board(kGoat);
    Card lv = board.Place(me, LOCATION_MZONE, kStandby);
    board.Fill(me, LOCATION_MZONE, 4);
    Card next = board.Place(me, LOCATION_DECK, kStandbyNext);
    ToMyStandby(board).Trigger(lv).Resolve();
    EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));
  }
  {
    // The default options are used because the Goat mode has no Extra Monster Zone. Five other
    // monsters fill the main zones, so sending the LV monster away frees no zone for its next
    // stage and the level-up is not offered.
    Board board;
    Card lv = board.Place(me, LOCATION_EMZONE, kStandby);
    board.Fill(me, LOCATION_MZONE, 5);
    board.Place(me, LOCATION_DECK, kStandbyNext);
    ToMyStandby(board).NeverOffering(lv).Resolve();
  }
}

TEST(GoatLv, TheStandbyLevelUpIsOnlyInItsControllersTurn) {
  Board board(kGoat);
  Card lv = board.Place(me, LOCATION_MZONE, kStandby);
  board.Place(me, LOCATION_DECK, kStandbyNext);
  // The first EndTurn passes the opponent's Standby Phase, where nothing may be offered. The
  // second reaches mine, where Decline proves both that the offer comes and that it is optional.
  board.EndTurn().NeverOffering(lv).Resolve();
  board.EndTurn().Decline(lv).Resolve();
  EXPECT_TRUE(lv.IsLocation(LOCATION_MZONE));
}

TEST(GoatLv, WithSeveralCopiesOneMustBeSummoned) {
  Board board(kGoat);
  Card lv = board.Place(me, LOCATION_MZONE, kStandby);
  board.Place(me, LOCATION_DECK, kStandbyNext);
  // With one copy in the Deck and one in the hand, the player picks between them. Choosing this
  // one shows that the hand is searched too.
  Card chosen = board.Place(me, LOCATION_HAND, kStandbyNext);
  ToMyStandby(board).Trigger(lv).Choose(chosen).Resolve();
  EXPECT_TRUE(chosen.IsLocation(LOCATION_MZONE));
}

TEST(GoatLv, TheEndPhaseLevelUpNeedsABattleDestructionThatTurnInEitherPlayersTurn) {
  {
    Board board(kGoat);
    Card lv = board.Place(me, LOCATION_MZONE, kUnmoved);
    board.Place(me, LOCATION_DECK, {.alias = kUnmovedNext});
    // With no monster on the opponent's field this is a direct attack, so nothing is destroyed by
    // battle and the End Phase offers nothing.
    board.Attack(lv).Resolve();
    board.EndTurn().NeverOffering(lv).Resolve();
  }
  {
    Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
    Card lv = board.Place(me, LOCATION_MZONE, kUnmoved);
    Card next = board.Place(me, LOCATION_DECK, {.alias = kUnmovedNext});
    // The LV monster is the one attacked, and the 0 ATK attacker is destroyed. Its controller
    // still gets the level-up at the end of the opponent's turn.
    board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 0}), lv).Resolve();
    board.EndTurn().Trigger(lv).Resolve();
    EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));
  }
}

TEST(GoatLv, TheBattleMarkEndsWithTheTurn) {
  Board board(kGoat);
  Card lv = board.Place(me, LOCATION_MZONE, kStrike);
  board.Place(me, LOCATION_DECK, {.alias = kStrikeNext});
  WinBattle(board, lv);
  // Declining keeps the monster on the field with its condition met but unused. The next EndTurn
  // passes the End Phase of the opponent's turn, where the old battle must no longer count.
  board.EndTurn().Decline(lv).Resolve();
  board.EndTurn().NeverOffering(lv).Resolve();
}

TEST(GoatLv, ASummonOrFlipThisTurnHoldsBackTheStandbyLevelUp) {
  for (Passcode code : {kSwordsman, kInsect1, kInsect3, kInsect5}) {
    SCOPED_TRACE(code);
    Board board(kGoat);
    Card lv = board.Place(me, LOCATION_HAND, code);
    // This is not the next stage of the monsters under test. That alone would not stop the offer,
    // since a level-up with no stage to find still starts and shows the cards.
    board.Place(me, LOCATION_DECK, {.alias = kStandbyNext});
    // The opponent's Standby Phase has to pass before the summoner is placed. Otherwise its
    // trigger would go off there, and the monster would already have been on the field since the
    // previous turn.
    board.EndTurn().Resolve();
    // Summoned in the Standby Phase itself, before its trigger: by a card of the opponent's that
    // answers my Standby Phase.
    Card summoner = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
    // The count limit keeps this forced trigger from starting again and again within the same
    // Standby Phase.
    ForcedTrigger(summoner, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
        .SetCountLimit(1)
        .SetOperation([lv](const Call&) { Duel::SpecialSummon(lv, me, {}); })
        .Register();
    board.EndTurn().NeverOffering(lv).Resolve();
    EXPECT_TRUE(lv.IsLocation(LOCATION_MZONE));
  }
}

TEST(GoatLv, TheStageThatALevelUpSummonsCannotLevelUpInTheSameStandbyPhase) {
  Board board(kGoat);
  Card lv = board.Place(me, LOCATION_MZONE, kInsect1);
  Card next = board.Place(me, LOCATION_DECK, kInsect3);
  board.Place(me, LOCATION_DECK, {.alias = kInsect5Name});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  // The new stage arrives while the Standby Phase is still open and its own next stage is at hand,
  // so only the summon in this turn holds it back.
  ToMyStandby(board).Trigger(lv).NoLongerOffering(next).Resolve();
  EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));
  // The drop from 1000 to 700 proves that the stage came into play with its real effects and knows
  // that its previous stage summoned it.
  EXPECT_EQ(theirs.GetAttack(), 700) << "summoned by the previous stage's level-up";
}

TEST(GoatLv, TheInsectsWeakenOnlyWhenTheirPreviousStageSummonedThem) {
  struct Case {
    Passcode code, previous;
    // What a monster of the opponent's with 1000 ATK is left with: kInsect3 takes 300 and leaves
    // 700, kInsect5 takes 500 and leaves 500.
    int attack;
  };
  for (auto [code, previous, attack] : {Case{kInsect3, kInsect1, 700}, {kInsect5, kInsect3, 500}}) {
    SCOPED_TRACE(code);
    {
      Board board(kGoat);
      Card stage = board.Place(me, LOCATION_HAND, code);
      Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
      Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000});
      // A summon from the hand does not come from the previous stage, so neither side's monster
      // loses ATK.
      board.Summon(stage).Resolve();
      EXPECT_EQ(theirs.GetAttack(), 1000);
      EXPECT_EQ(mine.GetAttack(), 1000);
    }
    {
      Board board(kGoat);
      Card lv = board.Place(me, LOCATION_MZONE, previous);
      Card stage = board.Place(me, LOCATION_DECK, code);
      Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
      ToMyStandby(board).Trigger(lv).Resolve();
      EXPECT_TRUE(stage.IsLocation(LOCATION_MZONE));
      EXPECT_EQ(theirs.GetAttack(), attack);
    }
  }
}

TEST(GoatLv, TheDirectAttackMarkLastsIntoTheNextTurn) {
  {
    Board board(kGoat);
    Card lv = board.Place(me, LOCATION_MZONE, kDirect);
    Card next = board.Place(me, LOCATION_DECK, {.alias = kDirectNext});
    // The opponent has no monsters, so the attack is direct. Unlike the battle mark of the End
    // Phase stages, this one has to outlast the opponent's turn to be of use in my Standby Phase.
    board.Attack(lv).Resolve();
    ToMyStandby(board).Trigger(lv).Resolve();
    EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));
  }
  {
    Board board(kGoat);
    Card lv = board.Place(me, LOCATION_MZONE, kDirect);
    board.Place(me, LOCATION_DECK, {.alias = kDirectNext});
    // Destroying a monster by battle is no substitute for a direct attack, so no level-up follows.
    board.Attack(lv, board.Place(opponent, LOCATION_MZONE, {.attack = 0})).Resolve();
    ToMyStandby(board).NeverOffering(lv).Resolve();
  }
}

// The direct attack's level up waits for its controller's next Standby Phase that is played: one
// played while its player cannot activate uses it up, and one that is skipped hands it on.
TEST(GoatLv, TheDirectAttackLevelUpComesInTheNextPlayedStandbyPhaseAndNoLater) {
  for (bool skipped : {false, true}) {
    Board board(kGoat);
    Card lv = board.Place(me, LOCATION_MZONE, kDirect);
    Card next = board.Place(me, LOCATION_DECK, {.alias = kDirectNext});
    board.Attack(lv).Resolve();
    // Stays empty in the skipped run, which is why it is tested before it is reset.
    Effect lock;
    if (skipped) {
      Duel::SkipPhase(me, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
    } else {
      lock = board.Affect(me, EFFECT_CANNOT_ACTIVATE, true);
    }
    ToMyStandby(board).NeverOffering(lv).Resolve();
    // The lock has to go before the next round. Otherwise the missing offer there could be due to
    // the lock and not to the chance that was used up.
    if (lock) lock.Reset();
    if (skipped) {
      ToMyStandby(board).Trigger(lv).Resolve();
      EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));
    } else {
      ToMyStandby(board).NeverOffering(lv).Resolve();
      EXPECT_TRUE(lv.IsLocation(LOCATION_MZONE) && !next.IsOnField());
    }
  }
}

TEST(GoatLv, SpellImmunities) {
  struct Case {
    Passcode code;
    // False means that the monster shrugs off its controller's Spells as well as the opponent's.
    bool own_spells_apply;
  };
  for (auto [code, own_spells_apply] : {Case{kDirect, true}, {kHorus, false}, {kInsect1, false}}) {
    SCOPED_TRACE(code);
    for (Player caster : {me, opponent}) {
      Board board(kGoat);
      Card lv = board.Place(me, LOCATION_MZONE, code);
      board
          .Do(caster,
              [lv](const Call& call) { step::Give(call.Handler(), lv, EFFECT_UPDATE_ATTACK, 100); })
          .Resolve();
      // Only kDirect with me as the caster gains the 100 ATK. In the other five combinations the
      // ATK stays at its base value.
      bool applies = caster == me && own_spells_apply;
      EXPECT_EQ(lv.GetAttack(), lv.GetBaseAttack() + (applies ? 100 : 0));
    }
  }
}

TEST(GoatLv, TheSwordsmanNegatesOnlyTheOpponentsSpellsThatTargetIt) {
  struct Case {
    Player caster;
    CardType type;
    bool targets_it, negated;
  };
  // The second and third rows each change one thing from the first, the caster or the kind of
  // card, and either change is enough to let the card through.
  const Case cases[] = {{opponent, TYPE_SPELL | TYPE_QUICKPLAY, true, true},
                        {me, TYPE_SPELL | TYPE_QUICKPLAY, true, false},
                        {opponent, TYPE_TRAP, true, false}};
  for (const Case& row : cases) {
    Board board(kGoat);
    Card lv = board.Place(me, LOCATION_MZONE, kSwordsman);
    Card card = TargetingSpell(board, row.caster, row.type);
    board.Activate(card).Choose(lv).Resolve();
    // A card that is not negated destroys its target, so the swordsman still being on the field
    // stands for the negation.
    EXPECT_EQ(lv.IsLocation(LOCATION_MZONE), row.negated);
  }
  Board board(kGoat);
  Card lv = board.Place(me, LOCATION_MZONE, kSwordsman);
  Card other = board.Place(me, LOCATION_MZONE);
  // The Spell is the opponent's again, but it targets the monster next to the swordsman and so
  // resolves as usual.
  board.Activate(TargetingSpell(board, opponent)).Choose(other).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE) && lv.IsLocation(LOCATION_MZONE));
}

TEST(GoatLv, TheArmedStageDestroysAMonsterNoStrongerThanTheOneSent) {
  Board board(kGoat);
  Card lv = board.Place(me, LOCATION_MZONE, kArmed);
  Card weak = board.Place(me, LOCATION_HAND, {.attack = 1000});
  Card strong = board.Place(me, LOCATION_HAND, {.attack = 1500});
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Place(opponent, LOCATION_MZONE, {.attack = 1600});
  // Its ATK of 100 would be low enough, but a face-down monster is no legal target and does not
  // make the weaker card in the hand usable either.
  board.Place(opponent, LOCATION_MZONE, {.attack = 100}, {.position = POS_FACEDOWN_DEFENSE});
  // Only the 1500 ATK card can be sent, because the face-up targets have 1500 and 1600 and the
  // other card has 1000. Equal ATK is enough, so 1500 is offered as a target and 1600 is not.
  board.Activate(lv).Offering({strong}).Choose(strong).Offering({target}).Resolve();
  EXPECT_TRUE(strong.IsLocation(LOCATION_GRAVE) && weak.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  Card raised = board.Place(opponent, LOCATION_MZONE, {.attack = 900});
  // The ATK is compared again on resolution. The target is legal at 900 against 1000, then rises
  // to 1100 and survives, while the card sent for it stays in the Graveyard. This is also the
  // second use in one turn.
  board.Activate(lv)
      .Choose(weak)
      .Choose(raised)
      .Meanwhile([raised] { step::Give(raised, raised, EFFECT_UPDATE_ATTACK, 200); })
      .Resolve();
  EXPECT_TRUE(weak.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(raised.IsLocation(LOCATION_MZONE)) << "its ATK rose above the sent monster's";
}

TEST(GoatLv, TheStrikeDestroysOnlyAFaceDownDefender) {
  struct Case {
    Position position;
    bool destroyed;
  };
  for (Passcode code : {kStrike, kUnsummonable}) {
    for (auto [position, destroyed] : {Case{POS_FACEDOWN_DEFENSE, true},
                                       {POS_FACEUP_DEFENSE, false},
                                       {POS_FACEUP_ATTACK, false}}) {
      Board board(kGoat);
      Card lv = board.Place(me, LOCATION_MZONE, code);
      // With 3000 in both values the defender outlasts the battle itself, as the face-up rows
      // show, so its loss in the face-down row comes from the effect.
      Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 3000, .defense = 3000},
                                  {.position = position});
      board.Attack(lv, defender).Resolve();
      EXPECT_EQ(defender.IsLocation(LOCATION_GRAVE), destroyed);
      EXPECT_TRUE(destroyed || defender.IsOnField());
    }
  }
}

TEST(GoatLv, TheFourthStageCanBeSetButNotNormalSummoned) {
  Board board(kGoat);
  Card lv = board.Place(me, LOCATION_HAND, kUnsummonable);
  // Only the face-up Normal Summon is barred, so summoning and setting have to be asked
  // separately.
  EXPECT_FALSE(board.CanSummon(lv));
  EXPECT_TRUE(board.CanSet(lv));
}

TEST(GoatLv, TheFlipStageDrawsAndMarksItsSummonAsItsOwn) {
  Board board(kGoat);
  Card lv = board.Place(me, LOCATION_MZONE, kFlip, {.position = POS_FACEDOWN_DEFENSE});
  Card next = board.Place(me, LOCATION_DECK, {.alias = kFlipNext});
  // Placed last and so on top of the Deck, this is the card that the flip draws.
  Card drawn = board.Place(me, LOCATION_DECK);
  board.Reposition(lv).Resolve();
  EXPECT_TRUE(drawn.IsLocation(LOCATION_HAND));
  ToMyStandby(board).Trigger(lv).Resolve();
  EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));
  // The added 1 tells this summon apart from an ordinary Special Summon, so that the next stage
  // can recognise it.
  EXPECT_EQ(next.GetSummonType(), SUMMON_TYPE_SPECIAL + 1);
}

TEST(GoatLv, TheLevelUpSpellSummonsAStageThatTheSentMonsterLists) {
  Board board(kGoat);
  Card lv = board.Place(me, LOCATION_MZONE, kInsect5);
  // The field is full until the LV monster is sent, so the Spell has to count the zone that it
  // frees.
  board.Fill(me, LOCATION_MZONE, 4);
  Card spell = board.Place(me, LOCATION_HAND, kLevelUp);
  Card earlier = board.Place(me, LOCATION_HAND, {.alias = kInsect3Name});
  Card later = board.Place(me, LOCATION_DECK, {.alias = kInsect7Name});
  board.Place(me, LOCATION_DECK, {.alias = kStandbyNext});
  // The offer covers every stage that the sent monster lists, an earlier one as well as a later
  // one, from hand and Deck. The card named kStandbyNext is not listed and is left out.
  board.Activate(spell).Choose(lv).Offering({earlier, later}).Choose(later).Resolve();
  EXPECT_TRUE(lv.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(later.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(later.IsStatus(STATUS_PROC_COMPLETE));
  EXPECT_TRUE(DeckShuffled(board));
}

TEST(GoatLv, TheLevelUpSpellShufflesNoDeckThatItDidNotSearch) {
  Board board(kGoat);
  Card lv = board.Place(me, LOCATION_MZONE, kStandby);
  // The only stage to be found is in the hand, so the Deck is left in its order.
  Card next = board.Place(me, LOCATION_HAND, {.alias = kStandbyNext});
  board.Activate(board.Place(me, LOCATION_HAND, kLevelUp)).Choose(lv).Resolve();
  EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(DeckShuffled(board));
}

TEST(GoatLv, TheLevelUpSpellNeedsAFaceUpLvMonsterThatListsAStage) {
  struct Case {
    Plain monster;
    // A face-down monster cannot be sent even if its card would qualify.
    Lying lying;
    bool offered;
  };
  const Case cases[] = {
      {{.code = kStandby}, {}, true},
      {{.code = kStandby}, {.position = POS_FACEDOWN_DEFENSE}, false},
      {{.setcodes = {kLV}}, {}, false},
  };
  for (const Case& row : cases) {
    Board board(kGoat);
    // A passcode loads the real card with the stages it lists. The row without one belongs to the
    // LV archetype but lists no stage, so the Spell cannot be activated for it.
    if (row.monster.code) {
      board.Place(me, LOCATION_MZONE, row.monster.code, row.lying);
    } else {
      board.Place(me, LOCATION_MZONE, row.monster, row.lying);
    }
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kLevelUp)), row.offered);
  }
}

TEST(GoatLv, TheLevelUpSpellWithNothingToSummonShowsNothing) {
  Board board(kGoat);
  Card lv = board.Place(me, LOCATION_MZONE, kStandby);
  Card other = board.Place(me, LOCATION_DECK, {.alias = kFlipNext});
  // The Spell can be activated with no stage to find, and the monster is lost all the same. Unlike
  // a monster's own level-up, it then shows no cards.
  board.Activate(board.Place(me, LOCATION_HAND, kLevelUp)).Resolve();
  EXPECT_TRUE(lv.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.WasShown(other));
}

}  // namespace
