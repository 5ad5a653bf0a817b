;; The girl's voice, for Festival.
(voice_cmu_us_slt_arctic_hts)

;; She pauses at every punctuation mark, and nowhere else.
(Parameter.set 'Phrase_Method 'cart_tree)
(set! phrase_cart_tree
      '((lisp_token_end_punc in ("!" "?" "."))
        ((BB))
        ((lisp_token_end_punc is ",") ((B)) ((n.name is 0) ((BB)) ((NB))))))

;; Words that the dictionary lacks or says otherwise: syllables, each with its stress.
(mapcar lex.add.entry
        '(("varere" nil (((v ax) 0) ((r eh) 1) ((r iy) 0)))
          ("tolvenhurst" nil (((t ow l) 1) ((v ax n) 0) ((hh er s t) 1)))
          ("jewellery" nil (((jh uw) 1) ((ax l) 0) ((r iy) 0)))
          ("shower" nil (((sh aw r) 1)))
          ("superb" nil (((s uw) 0) ((p er b) 1)))
          ("awesome" nil (((ao) 1) ((s ah m) 0)))
          ("eww" nil (((iy) 1) ((y uw) 1)))))

;; Writes one sentence at a pace (1 is the voice's own), and prints how many syllables it has and when its first sound
;; starts and its last one ends, in seconds: the silence around them is for the build to cut off.
(define (say_to_file sentence pace file)
  (set! hts_engine_params (cons (list "-r" pace) hts_engine_params))
  (let ((utterance (SynthText sentence)) (first nil) (final nil))
    (mapcar (lambda (segment)
              (if (not (string-equal (item.name segment) "pau"))
                  (begin (if (not first) (set! first segment)) (set! final segment))))
            (utt.relation.items utterance 'Segment))
    (format t "%d syllables from %f to %f\n" (length (utt.relation.items utterance 'Syllable))
            (item.feat first "segment_start") (item.feat final "end"))
    (utt.save.wave utterance file 'riff)))
