/*
 * Plays short duels on a simulated board to check what five scripted cards allow, offer and do. A
 * test places cards and starts an action through Board. It then chains the triggers, choices and
 * refusals it expects onto that play, with Meanwhile for a change between activation and
 * resolution, and closes it with Resolve. After that it reads locations, types, scales or life
 * points. The scenarios share only constants and one helper, and separate cases get a new Board,
 * so a once-per-turn use spent in one cannot decide another.
 */
#include "board.h"

namespace {

// Placing a card by one of these passcodes puts the scripted card under test on the board. The
// other cards are built from a Plain, which carries only the traits it lists, so that nothing but
// the named trait can decide a result.
constexpr Passcode kNekroz = 20773176, kYangZing = 21495657, kTellar = 22617205,
                   kRitualBeast = 23166823, kHead = 29432356;

// A bare Zefra Pendulum Monster, fit for a Pendulum Zone or the face-up Extra Deck as well as a
// Monster Zone. It sets no attack, which the Damage Step test relies on to have it lose a battle.
const Plain kZefra = {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_ZEFRA}, .scale = 4};

// The summon type has to be passed, because the limit under test applies only to Pendulum Summons.
// The same question without a type is answered with yes even for a monster that this helper
// refuses.
bool CanPendulumSummon(Card monster) {
  return Duel::IsPlayerCanSpecialSummon(me, monster, {.type = SUMMON_TYPE_PENDULUM});
}

// Each of the four cards sits alone in my Pendulum Zone while three hand monsters are asked about:
// a Zefra, a member of the scale's partner archetype, and an outsider. The first two must pass and
// the outsider must fail.
TEST(Zefra, EachScaleAllowsPendulumSummonsOnlyOfZefraAndItsPartner) {
  const std::pair<Passcode, Archetype> hybrids[] = {{kNekroz, SET_NEKROZ},
                                                    {kYangZing, SET_YANG_ZING},
                                                    {kTellar, SET_TELLARKNIGHT},
                                                    {kRitualBeast, SET_RITUAL_BEAST}};
  for (auto [scale, partner] : hybrids) {
    Board board;
    Card card = board.Place(me, LOCATION_PZONE, scale);
    Card zefra = board.Place(me, LOCATION_HAND, {.setcodes = {SET_ZEFRA}});
    Card ally = board.Place(me, LOCATION_HAND, {.setcodes = {partner}});
    // Gouki is neither Zefra nor a partner in the table, so this monster is an outsider for all
    // four scales.
    Card other = board.Place(me, LOCATION_HAND, {.setcodes = {SET_GOUKI}});
    EXPECT_TRUE(CanPendulumSummon(zefra) && CanPendulumSummon(ally)) << scale;
    EXPECT_FALSE(CanPendulumSummon(other)) << scale;
    // The refusal just seen is narrow: the outsider may still be Special Summoned in another way,
    // and the opponent's Pendulum Summons are not limited by my scale.
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, other));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, other, {.type = SUMMON_TYPE_PENDULUM}));
    // Disabling the scale must not lift the limit, so the outsider is asked about again and still
    // refused.
    board.Affect(card, EFFECT_DISABLE);
    EXPECT_FALSE(CanPendulumSummon(other)) << scale;
  }
}

// Each row has the opponent destroy one card while the Nekroz waits in my Graveyard. The rows
// differ from the first, accepted one in position, zone, name or controller, which shows which of
// these traits matters.
TEST(Zefra, TheNekrozRevivesForAFamilyCardDestroyedOnItsControllersField) {
  struct Case {
    const char* what;
    Location where;
    Position position;
    // Zero means that no passcode is wanted and the plain kZefra is placed; another value places
    // that scripted card instead.
    Passcode code;
    Player controller;
    bool offered;
  };
  for (auto [what, where, position, code, controller, offered] :
       {Case{"face-up monster", LOCATION_MZONE, POS_FACEUP_ATTACK, 0, me, true},
        Case{"face-down monster", LOCATION_MZONE, POS_FACEDOWN_DEFENSE, 0, me, false},
        Case{"in a Pendulum Zone", LOCATION_PZONE, POS_FACEUP, 0, me, true},
        Case{"of its own name", LOCATION_MZONE, POS_FACEUP_ATTACK, kNekroz, me, false},
        Case{"the opponent's", LOCATION_MZONE, POS_FACEUP_ATTACK, 0, opponent, false}}) {
    Board board;
    Card nekroz = board.Place(me, LOCATION_GRAVE, kNekroz);
    Card lost = code ? board.Place(controller, where, code, {.position = position})
                     : board.Place(controller, where, kZefra, {.position = position});
    // An accepted row has to end with the Nekroz in the Monster Zone. A refused row has to run
    // through to Resolve without the Nekroz being offered at all, so there is no summon to look
    // for.
    if (offered) {
      board.Destroy(opponent, lost).Trigger(nekroz).Resolve();
      EXPECT_TRUE(nekroz.IsLocation(LOCATION_MZONE)) << what;
    } else {
      board.Destroy(opponent, lost).NeverOffering(nekroz).Resolve();
    }
  }
}

// The destroyed card's archetype is read as it is now: a Zefra name that it had only on the field
// no longer counts, and one that it has only in the Graveyard does.
TEST(Zefra, TheNekrozReadsTheDestroyedCardsArchetypeAsItIsNow) {
  // Says where the destroyed card's archetype comes from: printed Nekroz, Zefra gained on the
  // field only, or Zefra gained in the Graveyard only.
  enum Archetypes { kPrintedNekroz, kZefraOnTheField, kZefraInTheGraveyard };
  // Only the first element names std::pair. It fixes the element type of the list, and the braced
  // elements after it convert to that type.
  for (auto [archetypes, offered] :
       {std::pair(kPrintedNekroz, true), {kZefraOnTheField, false}, {kZefraInTheGraveyard, true}}) {
    Board board;
    Card nekroz = board.Place(me, LOCATION_GRAVE, kNekroz);
    Card lost =
        board.Place(me, LOCATION_MZONE,
                    archetypes == kPrintedNekroz ? Plain{.setcodes = {SET_NEKROZ}} : Plain{});
    if (archetypes == kZefraOnTheField) {
      // The standard resets end this effect when the card leaves the field. It is a Zefra while
      // being destroyed but a plain card once in the Graveyard, so the Nekroz must stay silent.
      SingleEffect(lost, EFFECT_ADD_SETCODE)
          .SetValue(SET_ZEFRA)
          .SetReset(RESET_EVENT | RESETS_STANDARD)
          .RegisterOn(lost);
    } else if (archetypes == kZefraInTheGraveyard) {
      // The reverse case: the archetype applies only in the Graveyard. The card is no Zefra at the
      // moment it is destroyed, yet it is one when the Nekroz looks at it.
      SingleEffect(lost, EFFECT_ADD_SETCODE)
          .WhileIn(LOCATION_GRAVE)
          .SetValue(SET_ZEFRA)
          .RegisterOn(lost);
    }
    if (offered) {
      board.Destroy(opponent, lost).Trigger(nekroz).Resolve();
      EXPECT_TRUE(nekroz.IsLocation(LOCATION_MZONE)) << archetypes;
    } else {
      board.Destroy(opponent, lost).NeverOffering(nekroz).Resolve();
    }
  }
}

// The loss comes from battle here, not from an effect: an attacker with 3000 ATK runs over the
// Zefra in the opponent's turn. The trigger therefore has to be usable inside the Damage Step.
TEST(Zefra, TheNekrozRevivesInTheDamageStep) {
  Board board({.turn_player = opponent});
  Card nekroz = board.Place(me, LOCATION_GRAVE, kNekroz);
  Card defender = board.Place(me, LOCATION_MZONE, kZefra);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, defender).By(me).Trigger(nekroz).Resolve();
  EXPECT_TRUE(nekroz.IsLocation(LOCATION_MZONE));
}

// The destruction is not the last thing the opponent's effect does, so a trigger that needs it to
// be the latest event would miss its chance. The Nekroz must still be offered once the effect is
// over. It waits in the hand here, where most of the other tests use the Graveyard.
TEST(Zefra, TheNekrozWaitsForTheEndOfTheDestroyingEffect) {
  Board board;
  Card nekroz = board.Place(me, LOCATION_HAND, kNekroz);
  Card lost = board.Place(me, LOCATION_MZONE, kZefra);
  board.DestroyAmidEffect(opponent, lost, board.Place(opponent, LOCATION_HAND))
      .Trigger(nekroz)
      .Resolve();
  EXPECT_TRUE(nekroz.IsLocation(LOCATION_MZONE));
}

// One board is kept for the whole test, because the last step depends on the use spent in the step
// before it. It runs through a tribute, a first destruction and a second destruction in the same
// turn.
TEST(Zefra, TheNekrozIgnoresCostsAndRevivesOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kNekroz);
  Card second = board.Place(me, LOCATION_GRAVE, kNekroz);
  Card tributed = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_NEKROZ}});
  // The card is a Nekroz monster and leaves my field, but it is released as a cost and not
  // destroyed, so the copy in the hand gets no offer.
  board.Do(me, [&](const Call&) { Duel::Release(tributed, REASON_COST); })
      .NeverOffering(first)
      .Resolve();
  Card a = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_NEKROZ}});
  // One destruction gives both copies a chance, one in the Graveyard and one in the hand.
  // Declining the one and using the other leaves the declined copy unused for the next step.
  board.Destroy(opponent, a).Decline(second).Trigger(first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  Card b = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_NEKROZ}});
  // This copy has not been used itself, and a fitting card was destroyed again. It is refused
  // because the first copy's use counts for the name.
  board.Destroy(opponent, b).NeverOffering(second).Resolve();
}

// Follows one Yang Zing through its life: summoned from the Deck, it targets a monster and makes
// it a Tuner, then goes back to the Deck when destroyed. A second copy and the end of the turn
// then show the limits on the effect.
TEST(Zefra, TheYangZingMakesATunerAndThenGoesToTheBottomOfTheDeck) {
  Board board;
  Card yang = board.Place(me, LOCATION_DECK, kYangZing);
  // A Zefra that already is a Tuner. It must be missing from the candidates below, as must the
  // Gouki monster, which has the wrong archetype.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER, .setcodes = {SET_ZEFRA}});
  Card other = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_GOUKI}});
  Card made = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_YANG_ZING}});
  // The watcher's response is what raises the opponent from 8000 to 8100 life points, and it
  // answers an effect that targets. The life points checked after the play thus prove that the
  // choice was a target.
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SummonByEffect(yang)
      .Trigger(yang)
      .Offering({made})
      .Choose({made})
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "it targets";
  EXPECT_TRUE(made.IsType(TYPE_TUNER));
  EXPECT_FALSE(other.IsType(TYPE_TUNER));
  // The destruction stands in for any way off the field here: the card must land in the Deck and
  // not in the Graveyard.
  board.Destroy(opponent, yang).Resolve();
  EXPECT_TRUE(yang.IsLocation(LOCATION_DECK));
  EXPECT_EQ(yang.GetSequence(), 0);  // the bottom
  // A fresh Zefra that is no Tuner gives the second copy a legal target. Its silence therefore
  // comes from the name having been used this turn and not from a lack of targets.
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_ZEFRA}});
  Card second = board.Place(me, LOCATION_DECK, kYangZing);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  // The Tuner type is lent for the turn only, so it must be gone after this.
  board.EndTurn().Resolve();
  EXPECT_FALSE(made.IsType(TYPE_TUNER));
}

// The target turned face-down gains nothing, while this card still gets its redirect. The redirect
// is the price of the Tuner and goes with it: this card turned face-down before the trigger
// resolves, or after, and flipped face-up again, still goes to the bottom of the Deck.
TEST(Zefra, TheYangZingKeepsItsRedirectHoweverItIsTurned) {
  // Names which card is turned face-down and when: the target before resolution, the Yang Zing
  // before resolution, or the Yang Zing afterwards.
  enum Turned { kTarget, kItBeforeItResolves, kItAfterItResolved };
  for (Turned turned : {kTarget, kItBeforeItResolves, kItAfterItResolved}) {
    SCOPED_TRACE(turned);
    Board board;
    Card yang = board.Place(me, LOCATION_DECK, kYangZing);
    Card made = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_ZEFRA}});
    Card card = turned == kTarget ? made : yang;
    // The play is kept in a variable so that the turning can be slipped in before Resolve for two
    // of the cases and left out for the third.
    Play play = board.SummonByEffect(yang).Trigger(yang);
    if (turned != kItAfterItResolved) {
      (void)play.Meanwhile([&] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); });
    }
    play.Resolve();
    // In the last case the effect has already been applied, so the card is turned by a play of its
    // own.
    if (turned == kItAfterItResolved) {
      board.ChangePosition(opponent, yang, POS_FACEDOWN_DEFENSE).Resolve();
    }
    // The turned card is flipped up again before anything is read. A target that lacks the Tuner
    // type here never gained it, and is not just hiding it by being face-down.
    board.ChangePosition(me, card, POS_FACEUP_ATTACK).Resolve();
    // Only turning the target costs the Tuner. When the Yang Zing itself was turned, the target
    // still became one.
    EXPECT_EQ(made.IsType(TYPE_TUNER), turned != kTarget);
    board.Destroy(opponent, yang).Resolve();
    EXPECT_TRUE(yang.IsLocation(LOCATION_DECK));
    EXPECT_EQ(yang.GetSequence(), 0);  // the bottom
  }
}

// The summon happens in the middle of an effect that goes on to draw. The trigger must wait for
// the end of that effect and must not be lost because the draw came later.
TEST(Zefra, TheYangZingWaitsForTheEndOfTheSummoningEffect) {
  Board board;
  Card yang = board.Place(me, LOCATION_DECK, kYangZing);
  Card made = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_ZEFRA}});
  Card drawn = board.Place(me, LOCATION_DECK);  // the effect goes on after the summon
  board
      .Do(me,
          [&](const Call&) {
            Duel::SpecialSummon(yang, me);
            // Parts the draw from the summon in time. Without it the two could count as
            // simultaneous, and the summon would still be among the latest events when the effect
            // ends.
            Duel::BreakEffect();
            Duel::Draw(me, 1, REASON_EFFECT);
          })
      .Trigger(yang)
      .Resolve();
  EXPECT_TRUE(drawn.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(made.IsType(TYPE_TUNER));
}

// A legal Zefra target is on the field, so the silence comes from where the card was summoned
// from. The tests that expect the trigger start it in the Deck.
TEST(Zefra, TheYangZingSummonedFromTheHandOffersNothing) {
  Board board;
  Card yang = board.Place(me, LOCATION_HAND, kYangZing);
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_ZEFRA}});
  board.SummonByEffect(yang).NeverOffering(yang).Resolve();
}

// The offered cards must be exactly one of mine and one of the opponent's. My face-down Zefra and
// the opponent's face-up monster are there to be left out, and the Tellarknight may not offer
// itself either.
TEST(Zefra, TheTellarknightDestroysOneOfEachSide) {
  Board board;
  Card tellar = board.Place(me, LOCATION_HAND, kTellar);
  // A Zefra in the Pendulum Zone counts as a card on my side, not only one in a Monster Zone.
  Card mine = board.Place(me, LOCATION_PZONE, kZefra);
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_ZEFRA}}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  Card hidden =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // As in the Yang Zing test, the rise from 8000 to 8100 life points shows that the effect
  // targets.
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Summon(tellar)
      .Trigger(tellar)
      .Offering({mine, hidden})
      .Choose({mine, hidden})
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "it targets";
  EXPECT_FALSE(mine.IsOnField() || hidden.IsOnField());
  EXPECT_TRUE(tellar.IsOnField());
}

// Both targets are needed to activate, but not to resolve. The first board has only the opponent's
// Set card and gives no offer, so the summoned Tellarknight does not count as my half.
TEST(Zefra, TheTellarknightNeedsBothAndDestroysWhatIsLeft) {
  {
    Board board;
    Card tellar = board.Place(me, LOCATION_HAND, kTellar);
    board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    board.Summon(tellar).NeverOffering(tellar).Resolve();
  }
  Board board;
  Card tellar = board.Place(me, LOCATION_HAND, kTellar);
  // The partner archetype serves as my half here, where the test before used a Zefra.
  Card mine = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_TELLARKNIGHT}});
  Card hidden =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // My target returns to the hand after the choice. The opponent's Set card must still be
  // destroyed.
  board.Summon(tellar)
      .Trigger(tellar)
      .Choose({mine, hidden})
      .Meanwhile([&] { Duel::SendtoHand(mine, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(hidden.IsLocation(LOCATION_GRAVE));
}

// The first board summons one copy and turns up another, and both draw on the same use. The other
// two boards check which Special Summons count: an ordinary one does not, a Pendulum Summon does.
TEST(Zefra, TheTellarknightsSummonTriggersShareOneUseByName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kTellar);
  // Placed face-down so that turning it up later in the turn is its own occasion to trigger,
  // without a second summon from the hand.
  Card second = board.Place(me, LOCATION_MZONE, kTellar, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_ZEFRA}});
  // There are two Zefra and, below, two Set cards. The first trigger destroys one of each, which
  // leaves a full pair for the second copy, so only the shared use can silence it.
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_ZEFRA}});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  board.Summon(first).Trigger(first).ChooseAny(2).Resolve();
  board.Reposition(second).NeverOffering(second).Resolve();
  // A Special Summon other than a Pendulum Summon does not trigger it.
  Board other;
  Card tellar = other.Place(me, LOCATION_HAND, kTellar);
  other.Place(me, LOCATION_MZONE, {.setcodes = {SET_ZEFRA}});
  other.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  other.SummonByEffect(tellar).NeverOffering(tellar).Resolve();
  // Pendulum Summoned amid an effect, it waits for the end of it.
  Board amid;
  Card late = amid.Place(me, LOCATION_HAND, kTellar);
  Card zefra = amid.Place(me, LOCATION_MZONE, {.setcodes = {SET_ZEFRA}});
  Card set = amid.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // The summon type is what separates this from the refused case above. The extra hand card gives
  // the summoning effect something left to do after the summon.
  amid.SummonAmidEffect(late, amid.Place(opponent, LOCATION_HAND), {.type = SUMMON_TYPE_PENDULUM})
      .Trigger(late)
      .ChooseAny(2)
      .Resolve();
  EXPECT_TRUE(zefra.IsLocation(LOCATION_GRAVE) && set.IsLocation(LOCATION_GRAVE));
}

// Three face-up cards wait in the Extra Deck, but only the plain Zefra may come back. The play
// names no choice, as one legal card is left.
TEST(Zefra, TheRitualBeastRecoversAZefraPendulumFromTheExtraDeckEachNormalSummon) {
  Board board;
  Card beast = board.Place(me, LOCATION_HAND, kRitualBeast);
  Card up = board.Place(me, LOCATION_EXTRA, kZefra, {.position = POS_FACEUP});
  // Two cards that must not be recovered: another Ritual Beast, and a Pendulum Monster without the
  // archetype.
  board.Place(me, LOCATION_EXTRA, kRitualBeast, {.position = POS_FACEUP});
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_PENDULUM}, {.position = POS_FACEUP});
  board.Summon(beast).Trigger(beast).Resolve();
  EXPECT_TRUE(up.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(up, opponent));
  // With no count limit: a second summon the same turn triggers again.
  Card second = board.Place(me, LOCATION_EXTRA, kZefra, {.position = POS_FACEUP});
  // The beast is put back in the hand within the same turn, so that a second Normal Summon of the
  // same card can be tried.
  Duel::SendtoHand(beast, REASON_EFFECT);
  board.SummonByEffect(board.Place(me, LOCATION_HAND, Plain{})).Resolve();
  // This Normal Summon is carried out by an effect through Duel::Summon. The trigger has to answer
  // it just as it did the summon made by the board.
  board.Do(me, [&](const Call&) { Duel::Summon(me, beast); }).Trigger(beast).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
}

// The second copy was never summoned itself, so a refusal shows that the limit goes by name.
TEST(Zefra, OnlyOneRitualBeastIsSpecialSummonedPerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kRitualBeast);
  Card second = board.Place(me, LOCATION_HAND, kRitualBeast);
  board.SummonByEffect(first).Resolve();
  EXPECT_TRUE(first.IsOnField());
  EXPECT_FALSE(second.IsCanBeSpecialSummoned(Effect(), me));
}

// Four monsters are on the field in each row. Three Zefra and one other are enough, two and two
// are not. With three Zefra but one monster that cannot be released, the summon is refused as
// well, because the whole field has to be tributed.
TEST(Zefra, TheHeadTributesEveryMonsterWithThreeZefra) {
  struct Case {
    int zefra, others;
    bool unreleasable;
    bool offered;
  };
  for (auto [zefra, others, unreleasable, offered] :
       {Case{3, 1, false, true}, Case{2, 2, false, false}, Case{3, 1, true, false}}) {
    Board board;
    Card head = board.Place(me, LOCATION_EXTRA, kHead, {.position = POS_FACEUP});
    Group tributes = board.Fill(me, LOCATION_MZONE, zefra, {.setcodes = {SET_ZEFRA}});
    tributes.Merge(board.Fill(me, LOCATION_MZONE, others));
    if (unreleasable) board.Affect(tributes.GetFirst(), EFFECT_UNRELEASABLE_NONSUM, 1);
    EXPECT_EQ(board.CanSpecialSummon(head), offered) << zefra << others << unreleasable;
    if (!offered) continue;
    board.SpecialSummon(head).Resolve();
    EXPECT_TRUE(head.IsLocation(LOCATION_MZONE));
    // The monster without the archetype has to be gone too, not only the three Zefra.
    EXPECT_FALSE(tributes.IsExists(&Card::IsOnField));
  }
}

// The Head's own scale is 1. A Zefra of scale 1 in the Deck is not enough to activate it, but one
// of scale 8 is, and both of the Head's scales become 8.
TEST(Zefra, TheHeadCopiesTheScalesOfAZefraItSendsFaceUpToTheExtraDeck) {
  Board board;
  Card head = board.Place(me, LOCATION_PZONE, kHead);
  board.Place(me, LOCATION_DECK,
              {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_ZEFRA}, .scale = 1});
  EXPECT_FALSE(board.CanActivate(head));
  Card sent =
      board.Place(me, LOCATION_DECK,
                  {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_ZEFRA}, .scale = 8});
  board.Activate(head).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_EXTRA) && sent.IsFaceup());
  EXPECT_EQ(head.GetLeftScale(), 8);
  EXPECT_EQ(head.GetRightScale(), 8);
  // The Zefra of scale 1 is still in the Deck and now differs from the Head's 8, so the refusal
  // comes from the use already spent this turn.
  EXPECT_FALSE(board.CanActivate(head));
  board.EndTurn().Resolve();
  // The copied scale lasts for the turn; afterwards the Head is back at 1.
  EXPECT_EQ(head.GetLeftScale(), 1);
}

TEST(Zefra, AHeadThatLeftThePendulumZoneBeforeItsCopyResolvesKeepsItsScales) {
  // Sent to the Graveyard from the field, it goes face-up to the Extra Deck.
  for (Location place : {LOCATION_HAND, LOCATION_GRAVE}) {
    Board board;
    Card head = board.Place(me, LOCATION_PZONE, kHead);
    Card sent =
        board.Place(me, LOCATION_DECK,
                    {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_ZEFRA}, .scale = 8});
    // The Head leaves the zone after activation and before resolution. The Zefra is still sent to
    // the Extra Deck, but the scale of 8 must not follow the Head to its new place.
    board.Activate(head)
        .Meanwhile([&] {
          if (place == LOCATION_HAND)
            Duel::SendtoHand(head, REASON_EFFECT);
          else
            Duel::SendtoGrave(head, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_FALSE(head.IsLocation(LOCATION_PZONE));
    EXPECT_TRUE(sent.IsLocation(LOCATION_EXTRA) && sent.IsFaceup());
    EXPECT_EQ(head.GetLeftScale(), 1);
    EXPECT_EQ(head.GetRightScale(), 1);
  }
}

// Scales 1 and 9 let me Pendulum Summon. The ordinary Pendulum Summon is spent on a plain monster,
// and the second one granted by the Head must accept only a Zefra.
TEST(Zefra, OnceSpecialSummonedTheHeadGrantsASecondPendulumSummonOfZefra) {
  Board board;
  Card low = board.Place(me, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 1});
  Pendulum::AddProcedure(low);
  Card high = board.Place(me, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 9});
  Pendulum::AddProcedure(high);
  Card head = board.Place(me, LOCATION_GRAVE, kHead);
  // Both rules on summoning the Head are waived, since only what follows from its Special Summon
  // is tested here.
  board.SummonByEffect(head, {.ignore_conditions = true, .ignore_revive_limit = true}).Resolve();
  ASSERT_TRUE(head.IsOnField());
  Card first = board.Place(me, LOCATION_HAND, Plain{});
  board.SpecialSummon(low).Choose({first}).Resolve();
  // Placed after the first Pendulum Summon so that it was not available for it. Alone in the hand,
  // it shows that the extra summon is closed to other monsters.
  Card plain = board.Place(me, LOCATION_HAND, Plain{});
  EXPECT_FALSE(board.CanSpecialSummon(low));
  Card zefra = board.Place(me, LOCATION_HAND, {.setcodes = {SET_ZEFRA}});
  // The plain monster is in the hand as well, but only the Zefra may be offered.
  board.SpecialSummon(low).Offering({zefra}).Choose({zefra}).Resolve();
  EXPECT_TRUE(zefra.IsPendulumSummoned());
  EXPECT_TRUE(plain.IsLocation(LOCATION_HAND));
}

TEST(Zefra, TheHeadTributesOneToSummonAZefraFromTheDeckOncePerTurn) {
  Board board;
  Card head = board.Place(me, LOCATION_MZONE, kHead);
  Card zefra = board.Place(me, LOCATION_DECK, {.setcodes = {SET_ZEFRA}});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_ZEFRA}});
  board.Place(me, LOCATION_DECK, Plain{});
  // The 4 picks one of the Head's effects. The first choice is the tribute, and the Head may pay
  // with itself, after which it goes to the Extra Deck. The second choice is the Zefra from the
  // Deck.
  board.Activate(head, 4).Choose({head}).Choose({zefra}).Resolve();
  EXPECT_TRUE(head.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(zefra.IsLocation(LOCATION_MZONE));

  Board full;
  Card second = full.Place(me, LOCATION_MZONE, kHead);
  // Four monsters and the Head fill all five Monster Zones. The effect must be usable anyway,
  // because the tribute frees the zone that the summoned Zefra needs.
  Group others = full.Fill(me, LOCATION_MZONE, 4);
  Group pool = full.Fill(me, LOCATION_DECK, 2, {.setcodes = {SET_ZEFRA}});
  full.Activate(second, 4).Choose({others.GetFirst()}).Choose({pool.GetFirst()}).Resolve();
  // The Head is still on the field, with monsters to tribute and one Zefra left in the Deck, so
  // only the once-per-turn limit stands in the way.
  EXPECT_FALSE(full.CanActivate(second, 4));
}

// What the Ritual Beast recovers and the Head summons is chosen at resolution and declared for no
// player: here their user is the opponent.
TEST(Zefra, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the Ritual Beast's recovery");
    Board board({.turn_player = opponent});
    Card beast = board.Place(opponent, LOCATION_HAND, kRitualBeast);
    Card up = board.Place(opponent, LOCATION_EXTRA, kZefra, {.position = POS_FACEUP});
    board.Summon(beast)
        .Trigger(beast)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_EXTRA); })
        .Choose({up})
        .Resolve();
  }
  {
    SCOPED_TRACE("the Head's summon");
    Board board({.turn_player = opponent});
    Card head = board.Place(opponent, LOCATION_MZONE, kHead);
    Card zefra = board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_ZEFRA}});
    // The tribute is chosen on activation, so the declaration is inspected after it and before the
    // Zefra is picked. It holds one card from the Deck but not which card.
    board.Activate(head, 4)
        .Choose({head})
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Choose({zefra})
        .Resolve();
    EXPECT_TRUE(zefra.IsLocation(LOCATION_MZONE));
  }
}

}  // namespace

// Banished and put back where it waited, the Nekroz is a new card: its link summons nothing.
TEST(Zefra, TheNekrozBanishedAndPutBackWhileItsLinkWaitsStaysThere) {
  for (Location from : {LOCATION_HAND, LOCATION_GRAVE}) {
    SCOPED_TRACE(from);
    Board board;
    Card nekroz = board.Place(me, from, kNekroz);
    Card lost = board.Place(me, LOCATION_MZONE, kZefra);
    board.Destroy(opponent, lost)
        .Trigger(nekroz)
        .Meanwhile([&] {
          Duel::Remove(nekroz, POS_FACEUP, REASON_EFFECT);
          if (from == LOCATION_HAND) {
            Duel::SendtoHand(nekroz, REASON_EFFECT);
          } else {
            // REASON_RETURN marks the move from the banished cards to the Graveyard as a return,
            // not as a card being sent there.
            Duel::SendtoGrave(nekroz, REASON_EFFECT | REASON_RETURN);
          }
        })
        .Resolve();
    // The Nekroz is where it was on activation, so its place alone would not give away the trip.
    // Staying there shows that the link lost hold of it.
    EXPECT_TRUE(nekroz.IsLocation(from));
  }
}
